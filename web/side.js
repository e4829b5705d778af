// The page: the training of the core compiled to WebAssembly, shown in the
// main window and the dialogs of this page. Every rule is the core's; the
// page shows what the training model tells it and hands it the student's
// clicks, keys and seconds.
import lavVexanomi from './vexanomi.mjs';
import { hentResten, instantiateWasm } from './kernedele.js';
import { aktiver, brugAktivering, vis, visBesked, visHjaelp } from './faelles.js';
import { lavHistorik } from './historik.js';
import { lavHovedvindue } from './hovedvindue.js';
import {
  foelgAndreFaner, gemListe, hentGemtListe, lavFejldialog, lavLoesningsdialog, lavMenu, lavOversigter, lavScorefiler, lavToptidialog, lavValgdialog,
} from './dialoger.js';

// The web font must be there before the core measures its first text.
const [modul] = await Promise.all([
  lavVexanomi({ instantiateWasm }),
  document.fonts.load('15px "Liberation Sans"'),
]);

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
  // The worked solution opened from the main window; back from it the main
  // window is shown afresh, as from the program's other windows.
  visLoesning: () => loesning.vis(-1, () => aktiver('hoved')),
  toptiLukket: () => {
    if (!fejlEfterTopti) return;
    fejlEfterTopti = false;
    fejl.vis();
  },
};
brugAktivering(modul);
const hoved = lavHovedvindue(modul, side);
const topti = lavToptidialog(modul, side);
const valg = lavValgdialog(modul, side);
const oversigter = lavOversigter(side);
const scorefiler = lavScorefiler(modul, side);
const loesning = lavLoesningsdialog(modul, side);
const fejl = lavFejldialog(modul, side, loesning);
const historik = lavHistorik(modul, side);
Object.assign(hoved.visning, historik.visning);

side.traening = new modul.Traeningsside(
  crypto.getRandomValues(new Uint32Array(1))[0], hoved.visning, topti.visning, valg.visning);
hentGemtListe(side.traening);
foelgAndreFaner(side.traening);

// A teacher's link gives the class its start conditions
// (?niveau=2&stofvalg=21&sidegrupper=4,5&tid=10). Every parameter goes to the
// core, which knows the names, reads the values and words each refusal as
// the address has it; a parameter without "=" has no value.
function afkod(tekst) {
  try {
    return decodeURIComponent(tekst.replace(/\+/g, ' '));
  } catch {
    return tekst;
  }
}
const startpar = location.search.slice(1).split('&').filter(Boolean).map((del) => {
  const lig = del.indexOf('=');
  const navn = afkod(lig < 0 ? del : del.slice(0, lig));
  const vaerdi = lig < 0 ? null : afkod(del.slice(lig + 1));
  return [navn, vaerdi, vaerdi === null ? navn : `${navn}=${vaerdi}`];
});
// A teacher's link may ask for tasks and formulas that the usual start never
// poses, and its conditions are read by code the usual start never runs:
// both are in the core's second part, which the page's first script began
// to fetch for a link, and which is put in place before they are read.
if (startpar.length) await hentResten().catch(() => {});
const startfejl = side.traening.anvendStartbetingelser(startpar);

lavMenu({
  AabenScorefil1: scorefiler.aabn,
  GemScorefil1: scorefiler.gem,
  PrintTopsoreliste1: scorefiler.print,
  StStartbetingelser1: valg.vis,
  MineFejl1: fejl.vis,
  MinUdvikling1: historik.vis,
  OevSvageSider1: historik.oevSvageSider,
  GemHistorik1: historik.gemFil,
  IndlaesHistorik1: historik.indlaes,
  SletHistorik1: historik.slet,
  Programmet1: () => visHjaelp('programmet'),
  Genereltomnavneogformler1: () => visHjaelp('oversigt'),
  Mulige_funk_grupper: oversigter.visFunktionelleGrupper,
  mulige_sidegrupper: oversigter.visSidegrupper,
  OmVEXANOMI: oversigter.visOm,
});

function klar() {
  document.body.dataset.tilstand = 'klar';
  // A notice that the start was slow is no longer true.
  document.getElementById('Startfejl').hidden = true;
}

// Refused start conditions are told before the training starts: its
// countdown waits until the student has closed the message.
if (startfejl) {
  hoved.tilpas();
  klar();
  await visBesked('Fejl', startfejl);
}

// The main window is made and shown, and the first task is posed at once.
side.traening.start();
vis('hoved');
hoved.tilpas();
side.traening.nytStof();
performance.mark('vexanomi-foerste-formel');
hoved.knapperKlar();
klar();
// The rest of the core, now that the student has her task.
hentResten().catch(() => {});
// The bold face, for the buttons and dialogs, after the first picture.
const fed = new FontFace('Liberation Sans', 'url(fonts/LiberationSans-Bold.woff2)',
                         { weight: 'bold' });
document.fonts.add(fed);
fed.load().catch(() => {});

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('sw.js').catch(() => {});
