// The first page: poses a compound with the core compiled to WebAssembly and
// draws its formula on the canvas; an answer is judged as the program judges it.
import lavVexanomi from './vexanomi.mjs';

const $ = (id) => document.getElementById(id);
const lærred = $('grafikfelt');
const nyKnap = $('ny');
const svarform = $('svarform');
const svarfelt = $('svar');

// The web font must be there before the core measures its first text.
const [modul] = await Promise.all([
  lavVexanomi(),
  document.fonts.load('15px "Liberation Sans"'),
]);

// A fixed seed (?seed=N) gives the same compounds every time, as the tool's
// --seed does; otherwise every visit draws its own.
function frø() {
  const tekst = new URLSearchParams(location.search).get('seed');
  if (tekst !== null && /^[0-9]{1,10}$/.test(tekst) && Number(tekst) < 2 ** 32)
    return Number(tekst);
  return crypto.getRandomValues(new Uint32Array(1))[0];
}
const opgaver = new modul.Opgaver(frø());

/** The page's space plays the part of the program's screen. */
function skærm() {
  return { bredde: window.innerWidth, højde: window.innerHeight };
}

/**
 * Sizes the canvas for the layout row of the page's space: the row's picture
 * size, or the width the page has when that is less (phones). The backing store
 * has the device's pixels, and the transform maps the row's pixels onto it, so
 * lines and texts stay sharp on high-density screens.
 */
function tegn() {
  const { bredde, højde } = skærm();
  const række = modul.skaermtilpasning(bredde, højde);
  const plads = $('billedfelt').clientWidth;
  const skala = Math.min(1, plads / række.GrafikfeltBredde);
  const cssBredde = Math.floor(række.GrafikfeltBredde * skala);
  const cssHøjde = Math.floor(række.GrafikfeltHoejde * skala);
  const dpr = window.devicePixelRatio || 1;
  lærred.style.width = `${cssBredde}px`;
  lærred.style.height = `${cssHøjde}px`;
  lærred.width = Math.round(cssBredde * dpr);
  lærred.height = Math.round(cssHøjde * dpr);
  const ctx = lærred.getContext('2d', { alpha: false });
  ctx.setTransform(lærred.width / række.GrafikfeltBredde, 0, 0,
                   lærred.height / række.GrafikfeltHoejde, 0, 0);
  opgaver.tegn(ctx, bredde, højde);
}

function nytStof() {
  const opgave = opgaver.stilOpgave();
  tegn();
  $('rosris').textContent = '';
  $('ledetxt').textContent = 'Skriv stoffets navn';
  $('muligscore').textContent = `Mulig score: ${opgave.score}`;
  svarform.hidden = false;
  svarfelt.value = '';
  svarfelt.focus();
}

function bedøm(hændelse) {
  hændelse.preventDefault();
  const dom = opgaver.bedoem(svarfelt.value);
  $('rosris').textContent = dom.rosRis;
  $('ledetxt').textContent = dom.ledetxt;
  if (!dom.rigtigt && dom.fejlPos > 0) {
    // The caret goes to the fault; the position counts from the first
    // character that is not a blank.
    const foran = svarfelt.value.length - svarfelt.value.trimStart().length;
    const pos = Math.min(svarfelt.value.length, foran + dom.fejlPos - 1);
    svarfelt.setSelectionRange(pos, pos);
  }
  svarfelt.focus();
}

let venter = false;
window.addEventListener('resize', () => {
  if (venter) return;
  venter = true;
  requestAnimationFrame(() => {
    venter = false;
    tegn();
  });
});

nyKnap.addEventListener('click', nytStof);
svarform.addEventListener('submit', bedøm);

nytStof();
performance.mark('vexanomi-foerste-formel');
nyKnap.disabled = false;
document.body.dataset.tilstand = 'klar';
