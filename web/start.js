// The core is fetched and compiled while the page's modules load. Where the
// page cannot start, the student is told at once what happened and what she
// or the school's IT can do; this script runs also where the modules never do.
(() => {
  const hjaelp = 'Sker det igen, så vis beskeden til skolens IT.';
  const tekster = {
    ingenWasm: 'Browseren kan ikke køre WebAssembly, som Vexanomi er lavet med. Brug en '
      + 'nyere Chrome, Edge, Firefox eller Safari. Er WebAssembly slået fra i browseren, '
      + 'kan skolens IT slå det til for denne side.',
    ikkeHentet: 'Programdelen vexanomi.wasm kunne ikke hentes: forbindelsen svigtede, eller '
      + 'et filter eller en firewall stoppede filen. Tjek netforbindelsen og genindlæs '
      + 'siden. ' + hjaelp + ' Skolens IT kan tillade filen vexanomi.wasm fra denne adresse.',
    mangler: (status) => `Programdelen vexanomi.wasm findes ikke på serveren (svar ${status}). `
      + 'Genindlæs siden. ' + hjaelp + ' Den, der har lagt Vexanomi på serveren, skal kopiere '
      + 'hele mappen med siden igen.',
    oversaettes: 'Programdelen vexanomi.wasm kunne hentes, men ikke startes: filen er '
      + 'beskadiget, udskiftet af et filter, eller browseren tillader ikke WebAssembly på '
      + 'denne side. Genindlæs siden. ' + hjaelp + ' Skolens IT skal lade serveren sende '
      + 'filen uændret som application/wasm.',
    scripts: 'Sidens scripts kunne ikke hentes eller startes. Genindlæs siden. ' + hjaelp
      + ' Serveren skal sende filerne .js og .mjs som text/javascript.',
    langsom: 'Vexanomi er endnu ikke startet. Er forbindelsen langsom, så vent lidt; ellers '
      + 'genindlæs siden. ' + hjaelp,
  };
  // The first reason found is the one told: the others follow from it.
  let grund = null;
  const vis = (tekst, endelig = true) => {
    if (grund || document.body?.dataset.tilstand === 'klar') return;
    if (endelig) grund = tekst;
    const skriv = () => {
      document.getElementById('Startfejl-titel').textContent =
        grund ? 'Vexanomi kan ikke starte' : 'Vexanomi er ikke klar endnu';
      document.getElementById('Startfejl-tekst').textContent = grund ?? tekst;
      document.getElementById('Startfejl').hidden = false;
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', skriv);
    else skriv();
  };
  // A script that cannot be fetched tells only its own element, so the
  // window listens before the event reaches it; a picture or a font that
  // fails is no reason the page cannot start.
  window.addEventListener('error', (e) => {
    if (e.target === window || e.target instanceof HTMLScriptElement) vis(tekster.scripts);
  }, true);
  window.addEventListener('unhandledrejection', () => vis(tekster.scripts));
  setTimeout(() => vis(tekster.langsom, false), 5000);

  class Startfejl extends Error {}
  const kerne = async () => {
    if (typeof WebAssembly !== 'object') throw new Startfejl(tekster.ingenWasm);
    let svar;
    try {
      svar = await fetch('vexanomi.wasm');
    } catch {
      throw new Startfejl(tekster.ikkeHentet);
    }
    if (!svar.ok) throw new Startfejl(tekster.mangler(`${svar.status} ${svar.statusText}`.trim()));
    try {
      // Compiled while it arrives; a server that sends it with another
      // type gets it compiled from its bytes instead.
      return await WebAssembly.compileStreaming(svar.clone());
    } catch {
      let bytes;
      try {
        bytes = await svar.arrayBuffer();
      } catch {
        throw new Startfejl(tekster.ikkeHentet);
      }
      try {
        return await WebAssembly.compile(bytes);
      } catch {
        throw new Startfejl(tekster.oversaettes);
      }
    }
  };
  window.vexanomiKerne = kerne();
  // A teacher's link needs the core's second part before its first task
  // (see kernedele.js): it is fetched beside the first.
  if (location.search.length > 1) {
    window.vexanomiResten = fetch('vexanomi-2.wasm');
    // Where it fails, the page tries again when it needs the part.
    window.vexanomiResten.catch(() => {});
  }
  window.vexanomiKerne.catch((fejl) =>
    vis(fejl instanceof Startfejl ? fejl.message : tekster.oversaettes));
})();
