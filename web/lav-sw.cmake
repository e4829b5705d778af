# Writes the service worker of the site in SITE from the template SKABELON:
# the list of every file of the site and a version made from their contents,
# so that any change of the site replaces what browsers keep.
file(GLOB_RECURSE filer RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM filer sw.js)
list(SORT filer)
set(liste "'./'")
set(indhold "")
foreach(fil IN LISTS filer)
  file(SHA256 ${SITE}/${fil} hash)
  string(APPEND indhold "${fil} ${hash}\n")
  string(APPEND liste ",\n  '${fil}'")
endforeach()
string(SHA256 version "${indhold}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILER "\n  ${liste},\n")
configure_file(${SKABELON} ${SITE}/sw.js @ONLY)
