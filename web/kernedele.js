// The core comes in two WebAssembly files, split when the site is built:
// vexanomi.wasm holds what the page runs until the first formula is drawn,
// vexanomi-2.wasm the rest (the dialogs, the history, the reports, ...). A
// school's slow link carries only the first before the student sees a task;
// the second is fetched right after it. Until it has come, each of its
// functions is a stand-in in the first part's table: called that early, the
// stand-in takes the second part at once, as the browser has it or from the
// server, and then calls the function it stood for.
import { visBesked } from './faelles.js';

const ANDEN_DEL = 'vexanomi-2.wasm';
const ikkeHentet = 'Programdelen vexanomi-2.wasm kunne ikke hentes: forbindelsen svigtede, '
  + 'eller et filter eller en firewall stoppede filen. Tjek netforbindelsen og genindlæs siden. '
  + 'Sker det igen, så vis beskeden til skolens IT.';

let foerste = null; // the first part's exports, which the second part imports
let tabel = null;
let kompileret = null; // the second part, compiled as soon as it has come
let indsat = false;
let hentning = null;

function indsaet(modul) {
  if (indsat) return;
  // Instantiating it puts its functions into the table in place of the
  // stand-ins.
  new WebAssembly.Instance(modul, { primary: foerste });
  indsat = true;
}

// Called from inside the core, which cannot wait: the file is read at once.
// Where it cannot be had, the student is told, and what she asked for is not
// done.
function indsaetNu() {
  if (indsat) return;
  if (!kompileret) {
    const svigt = () => {
      visBesked('Fejl', ikkeHentet);
      return new Error(ikkeHentet);
    };
    const svar = new XMLHttpRequest();
    svar.open('GET', ANDEN_DEL, false);
    // The bytes as they are, one character each.
    svar.overrideMimeType('text/plain; charset=x-user-defined');
    try {
      svar.send();
    } catch {
      throw svigt();
    }
    if (svar.status !== 200) throw svigt();
    const tekst = svar.responseText;
    const bytes = new Uint8Array(tekst.length);
    for (let i = 0; i < tekst.length; i++) bytes[i] = tekst.charCodeAt(i) & 0xff;
    kompileret = new WebAssembly.Module(bytes);
  }
  indsaet(kompileret);
}

/**
 * The Emscripten module's hook: instantiates the first part that the page's
 * first script began to compile, with the stand-ins it imports.
 */
export function instantiateWasm(imports, faerdig) {
  const standIn = new Proxy({}, {
    get: (_, plads) => (...argumenter) => {
      indsaetNu();
      return tabel.get(Number(plads))(...argumenter);
    },
  });
  window.vexanomiKerne
    .then((kerne) => WebAssembly.instantiate(kerne, { ...imports, placeholder: standIn }))
    .then((instans) => {
      foerste = instans.exports;
      tabel = Object.values(foerste).find((v) => v instanceof WebAssembly.Table);
      faerdig(instans);
    });
  return {};
}

/**
 * Fetches the second part and puts it in place, once; a fetch the page's
 * first script began is taken over.
 */
export function hentResten() {
  hentning ??= (async () => {
    if (indsat) return;
    const svar = await (window.vexanomiResten ?? fetch(ANDEN_DEL));
    if (!svar.ok) throw new Error(ikkeHentet);
    try {
      kompileret = await WebAssembly.compileStreaming(svar.clone());
    } catch {
      // A server that sends it with another type.
      kompileret = await WebAssembly.compile(await svar.arrayBuffer());
    }
    indsaet(kompileret);
  })();
  return hentning;
}
