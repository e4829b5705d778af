// The page: the training of the core compiled to WebAssembly, shown in the
// main window and the dialogs of this page. Every rule is the core's; the
// page shows what the training model tells it and hands it the student's
// clicks, keys and seconds.
import lavVexanomi from './vexanomi.mjs';
import { aktiver, visBesked, visHjaelp } from './faelles.js';
import { lavHovedvindue } from './hovedvindue.js';
import {
  gemListe, hentGemtListe, lavFejldialog, lavMenu, lavOversigter, lavScorefiler, lavToptidialog, lavValgdialog,
} from './dialoger.js';

/**
 * Instantiates the core that the page began to compile before its modules
 * had loaded; where that failed (a server that sends the file with another
 * type), from its bytes.
 */
function instantiateWasm(imports, faerdig) {
  window.vexanomiKerne
    .then((kerne) => kerne ?? fetch('vexanomi.wasm').then((svar) => svar.arrayBuffer()))
    .then((kerne) => WebAssembly.instantiate(kerne, imports))
    .then((resultat) => faerdig(resultat.instance ?? resultat));
  return {};
}

// The web font must be there before the core measures its first text.
const [modul] = await Promise.all([
  lavVexanomi({ instantiateWasm }),
  document.fonts.load('15px "Liberation Sans"'),
]);

// A fixed seed (?seed=N) gives the same compounds every time, as the tool's
// --seed does; otherwise every visit draws its own.
function froe() {
  const tekst = new URLSearchParams(location.search).get('seed');
  if (tekst !== null && /^[0-9]{1,10}$/.test(tekst) && Number(tekst) < 2 ** 32)
    return Number(tekst);
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// At a training's end "Mine fejl" follows the top-ten dialog: that dialog
// comes first, as it may want the student's name, and "Mine fejl" holds the
// page until it is closed.
let fejlEfterTopti = false;
const side = {
  traening: null,
  visTopti: () => topti.vis(),
  listeAendret: () => gemListe(side.traening),
  tilbydFejloversigt: () => {
    fejlEfterTopti = true;
  },
  toptiLukket: () => {
    if (!fejlEfterTopti) return;
    fejlEfterTopti = false;
    fejl.vis();
  },
};
const hoved = lavHovedvindue(modul, side);
const topti = lavToptidialog(side);
const valg = lavValgdialog(side);
const oversigter = lavOversigter(side);
const scorefiler = lavScorefiler(modul, side);
const fejl = lavFejldialog(side);

side.traening = new modul.Traeningsside(froe(), hoved.visning, topti.visning, valg.visning);
hentGemtListe(side.traening);

// A teacher's link gives the class its start conditions
// (?niveau=2&stofvalg=21&sidegrupper=4,5&tid=10); the core reads and checks
// them as the program reads its command line. A refused value is told once
// the window is up, and the training starts under the usual conditions.
const startbetingelser = [...new URLSearchParams(location.search)].filter(([navn]) =>
  ['niveau', 'stofvalg', 'sidegrupper', 'tid', 'formel'].includes(navn));
const startfejl = side.traening.anvendStartbetingelser(startbetingelser);

lavMenu({
  AabenScorefil1: scorefiler.aabn,
  GemScorefil1: scorefiler.gem,
  PrintTopsoreliste1: scorefiler.print,
  StStartbetingelser1: valg.vis,
  MineFejl1: fejl.vis,
  Programmet1: () => visHjaelp('programmet'),
  Genereltomnavneogformler1: () => visHjaelp('oversigt'),
  Mulige_funk_grupper: oversigter.visFunktionelleGrupper,
  mulige_sidegrupper: oversigter.visSidegrupper,
  OmVEXANOMI: oversigter.visOm,
});

// The overviews' short cuts work wherever the focus is in the main window.
document.addEventListener('keydown', (e) => {
  if (!e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return;
  if (document.querySelector('dialog[open]:modal')) return;
  if (!document.getElementById('GrundForm').contains(e.target) && e.target !== document.body)
    return;
  const handling = { f: oversigter.visFunktionelleGrupper, s: oversigter.visSidegrupper }[
    e.key.toLowerCase()];
  if (handling) {
    e.preventDefault();
    handling();
  }
});

// The main window is made and shown, and the first task is posed at once.
side.traening.start();
aktiver('hoved');
hoved.tilpas();
side.traening.nytStof();
performance.mark('vexanomi-foerste-formel');
hoved.knapperKlar();
document.body.dataset.tilstand = 'klar';
if (startfejl) visBesked('Fejl', startfejl);

// For the page's tests: the training, whose countdown they drive by its
// ticks when the page is opened with ?ur=manuelt.
window.vexanomi = { traening: side.traening };

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('sw.js').catch(() => {});
