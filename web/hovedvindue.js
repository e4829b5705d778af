// The main window: the formula's picture, the verdict and prompt lines, the
// answer field, the buttons and the status bar. It shows what the training
// model tells it and hands the model every click, key and second.
import { $, MindsteEtiket, forberedLaerred, registrerForm } from './faelles.js';
import { lavBygger } from './bygger.js';

const laerred = $('Grafikfelt');
const billedfelt = $('billedfelt');
const svarlinje = $('svarlinje');
const rosRis = $('Ros_Ris');
const ditNavnLinje = $('DitNavn');
const ledetxt = $('Ledetxt');
const oplaesning = $('oplaesning');
const meddelelse = $('Meddelelse');
const svarfelt = $('Edit1');
const nyKnap = $('Ny');
const visTabelKnap = $('VisTabel');
const okKnap = $('OK_Kn');
const stopKnap = $('Stop_Kn');
const visLoesningKnap = $('VisLoesning_Kn');
const loesningKnap = $('Loesning_Kn');
const statusfelter = {
  Skrivemaade: $('Panel4'),
  RestTid: $('Panel5'),
  MuligScore: $('Label4'),
  Total: $('Label6'),
};

/**
 * The countdown: `tik` once a second while it runs. Every whole second that
 * has passed is counted, also when the browser held the timer back (a tab in
 * the background), so the training lasts the time it says.
 */
function lavNedtaelling(tik) {
  let koerer = false;
  let naeste = 0;
  let ventende = 0;
  const planlaeg = () => {
    ventende = setTimeout(vaagn, Math.max(0, naeste - performance.now()));
  };
  function vaagn() {
    while (koerer && performance.now() >= naeste) {
      naeste += 1000;
      tik();
    }
    if (koerer) planlaeg();
  }
  return (ja) => {
    if (ja === koerer) return;
    koerer = ja;
    clearTimeout(ventende);
    if (ja) {
      naeste = performance.now() + 1000;
      planlaeg();
    }
  };
}

/** A touch screen: the formula fills the room it has, and controls are large. */
const beroering = window.matchMedia('(pointer: coarse)');
/** The picture's least height, in CSS pixels, beside the whole page; a
 * shorter screen shows the picture and the answer field only, the picture
 * at least MindsteKortBillede high. */
const MindsteBilledhoejde = 120;
const MindsteKortBillede = 60;

/** The picture's name for a screen reader, by what it shows. */
const Billednavne = {
  Struktur: 'Strukturformel for opgaven',
  Streg: 'Stregformel for opgaven',
  Begge: 'Struktur- og stregformel for opgaven',
  tom: 'Ingen formel',
};
/** The same beside the molecule the student's name describes. */
const DitNavnBillede = 'Formlen for opgaven og ved siden af det stof, dit navn betegner';

/** The position in a JavaScript string of the `tegn`-th character. */
function tegnposition(tekst, tegn) {
  let i = 0;
  for (let n = 0; n < tegn && i < tekst.length; n++)
    i += tekst.codePointAt(i) > 0xffff ? 2 : 1;
  return i;
}

/**
 * Builds the main window around the page's module. `side.traening` is the
 * training once it is made; `side.visTopti` shows the top-ten dialog and
 * `side.tilbydFejloversigt` offers "Mine fejl" at a training's end;
 * `side.visLoesning` opens "Sådan findes navnet" for the task just ended.
 * Returns `visning`, the window's view for the training model; `tilpas`,
 * which lays the window out for the page's size and draws the picture; and
 * `knapperKlar`, which enables "Nyt stof" and "Vis top10" once the first
 * task is posed.
 */
export function lavHovedvindue(modul, side) {
  // The page's space plays the part of the program's screen: it chooses the
  // layout row. On a touch screen, or where the page is narrower than the
  // row's picture, the formula is cut from its picture, as "Mine fejl" cuts
  // it, and scaled to the room the page leaves it: never so small that its
  // labels are under MindsteEtiket CSS pixels high; a formula still too
  // wide is panned sideways.
  function tegn() {
    const bredde = window.innerWidth;
    const hoejde = window.innerHeight;
    const raekke = modul.skaermtilpasning(bredde, hoejde);
    const plads = billedfelt.clientWidth;
    const udsnit = beroering.matches || plads < raekke.GrafikfeltBredde;
    billedfelt.classList.toggle('udsnit', udsnit);
    // Upright, both formulas stand one above the other rather than side by
    // side beyond the screen's width.
    side.traening.staaende(udsnit && hoejde > bredde * 1.2);
    if (!udsnit) {
      billedfelt.style.height = '';
      const ctx = forberedLaerred(laerred, raekke.GrafikfeltBredde, raekke.GrafikfeltHoejde);
      side.traening.tegn(ctx, bredde, hoejde);
      rulbar();
      return;
    }
    const u = side.traening.udsnit(bredde, hoejde, laerred.getContext('2d', { alpha: false }));
    // The height the rest of the page leaves, in the part of the screen an
    // on-screen keyboard leaves, so that the answer field stays in view:
    // measured with the picture's area taking no room.
    const synlig = window.visualViewport?.height ?? hoejde;
    billedfelt.style.height = '0px';
    const heleSiden = Math.floor(synlig - $('GrundForm').offsetHeight - 4);
    // Too short for the whole page (a phone on its side, a keyboard up), or
    // for the formula at the readable limit: the picture and the lines down
    // to the answer field share the screen, and the page is scrolled to them;
    // the menu and the buttons are above.
    const underBilledet = svarlinje.getBoundingClientRect().bottom
      - billedfelt.getBoundingClientRect().bottom;
    const kortRum = Math.max(MindsteKortBillede, Math.floor(synlig - underBilledet - 4));
    const mindste = u.tom ? 0 : MindsteEtiket / raekke.Tegnhoejde;
    const behov = u.hoejde * Math.max(mindste, Math.min(plads / u.bredde, 1));
    const kort = heleSiden < MindsteBilledhoejde || (behov > heleSiden && kortRum > heleSiden);
    const rum = kort ? kortRum : heleSiden;
    // Scaled into the room, but not below the readable limit; what is then
    // still too large is panned in the room, which stays as it is, so the
    // answer field below it stays in view.
    const skala = Math.max(Math.min(plads / u.bredde, rum / u.hoejde), mindste);
    const ctx = forberedLaerred(laerred, u.bredde, u.hoejde, Math.floor(u.bredde * skala));
    billedfelt.style.height = `${rum}px`;
    ctx.translate(-u.x, -u.y);
    side.traening.tegn(ctx, bredde, hoejde);
    billedfelt.scrollTo(0, 0);
    rulbar();
    if (kort) billedfelt.scrollIntoView({ block: 'start' });
  }

  // A picture that pans is reached from the keyboard too: it takes the
  // focus (arrow keys pan it) while there is something to pan, and says so.
  function rulbar() {
    const ja = billedfelt.scrollWidth > billedfelt.clientWidth + 1
      || billedfelt.scrollHeight > billedfelt.clientHeight + 1;
    if (ja) {
      billedfelt.tabIndex = 0;
      billedfelt.setAttribute('role', 'region');
      billedfelt.setAttribute('aria-label', 'Formlen; flyt den med piletasterne');
    } else {
      billedfelt.removeAttribute('tabindex');
      billedfelt.removeAttribute('role');
      billedfelt.removeAttribute('aria-label');
    }
  }

  // OK and Enter check the answer, or in a drawing task the drawing.
  const testSvar = () => (bygger.aaben() ? side.traening.testTegning()
    : side.traening.testSvar(svarfelt.value));
  const bygger = lavBygger(modul, side, testSvar);

  function tilpas() {
    const raekke = modul.skaermtilpasning(window.innerWidth, window.innerHeight);
    const stil = document.documentElement.style;
    stil.setProperty('--billedbredde', `${raekke.GrafikfeltBredde}px`);
    stil.setProperty('--svarbredde', `${raekke.Edit1Bredde}px`);
    // A negative font height is the character height in pixels.
    stil.setProperty('--rosris-hoejde', `${-raekke.RosRisFonthoejde}px`);
    stil.setProperty('--ledetxt-hoejde', `${-raekke.LedetxtFonthoejde}px`);
    if (bygger.aaben()) bygger.tegn(true);
    else tegn();
  }

  // The verdict and the prompt are read out together once both are set; a
  // notice (time up, the place on the list) is read out alone.
  let oplaesVentes = false;
  let nyMeddelelse = '';
  function oplaes() {
    if (oplaesVentes) return;
    oplaesVentes = true;
    queueMicrotask(() => {
      oplaesVentes = false;
      const linjer = [rosRis.textContent, ditNavnLinje.hidden ? '' : ditNavnLinje.textContent,
        ledetxt.textContent];
      let tekst = nyMeddelelse || linjer.filter(Boolean).join(' ');
      nyMeddelelse = '';
      // The same hint twice is read out twice.
      if (tekst && tekst === oplaesning.textContent) tekst += '\u00a0';
      oplaesning.textContent = tekst;
    });
  }

  const koerNedtaelling = lavNedtaelling(() => side.traening.tik());
  // The picture's name as the task's formula, and whether the molecule of
  // the student's name stands beside it.
  let billednavn = Billednavne.tom;
  let andetStofVist = false;

  // New message lines may take another height: the builder's picture takes
  // what they leave, once both are set.
  let byggerVentes = false;
  function tilpasBygger() {
    if (byggerVentes || !bygger.aaben()) return;
    byggerVentes = true;
    queueMicrotask(() => {
      byggerVentes = false;
      bygger.tegn();
    });
  }

  const visning = {
    visRosRis(tekst) {
      rosRis.textContent = tekst;
      oplaes();
      tilpasBygger();
    },
    visLedetxt(tekst) {
      ledetxt.textContent = tekst;
      oplaes();
      tilpasBygger();
    },
    billedeAendret(formel) {
      // What the picture shows, named as it is drawn; a drawing task's
      // builder gives way to it.
      bygger.skjul();
      billedfelt.hidden = svarlinje.hidden = false;
      laerred.setAttribute('aria-label', Billednavne[formel] ?? Billednavne.tom);
      billednavn = laerred.getAttribute('aria-label');
      ditNavnLinje.hidden = true;
      andetStofVist = false;
      tegn();
    },
    visTegneopgave(navn) {
      billedfelt.hidden = svarlinje.hidden = true;
      ditNavnLinje.hidden = true;
      andetStofVist = false;
      bygger.visning.visTegneopgave(navn);
      bygger.fokus();
    },
    visBygger: bygger.visning.visBygger,
    visDitNavn(tekst, andetStof) {
      // "Dit navn betegner ..." above the verdict; another compound is drawn
      // beside the task's.
      const foer = !ditNavnLinje.hidden && andetStofVist;
      ditNavnLinje.textContent = tekst;
      ditNavnLinje.hidden = !tekst;
      andetStofVist = Boolean(tekst) && andetStof;
      laerred.setAttribute('aria-label', andetStofVist ? DitNavnBillede : billednavn);
      if (andetStofVist || foer) tegn();
      oplaes();
    },
    visSvarfelt(synlig) {
      svarfelt.hidden = !synlig;
    },
    toemSvarfelt() {
      svarfelt.value = '';
    },
    saetMarkoer(tegn) {
      const pos = tegnposition(svarfelt.value, tegn);
      svarfelt.setSelectionRange(pos, pos);
    },
    aktiverKnap(knap, aktiv) {
      (knap === 'OK' ? okKnap : stopKnap).disabled = !aktiv;
      if (knap === 'OK') bygger.aktiver(aktiv);
      // "Vis løsning" is there exactly while "Stop" may be pressed.
      if (knap === 'Stop') visLoesningKnap.hidden = !aktiv;
    },
    tilbydLoesning(tilbudt) {
      loesningKnap.hidden = !tilbudt;
    },
    visLoesning() {
      side.visLoesning();
    },
    givFokus(hvor) {
      (hvor === 'NytStof' ? nyKnap : svarfelt).focus();
    },
    visMeddelelse(tekst) {
      meddelelse.textContent = tekst;
      meddelelse.hidden = !tekst;
      if (tekst) {
        nyMeddelelse = tekst;
        oplaes();
      }
    },
    visOevelse(tekst) {
      document.getElementById('Oevelse').textContent = tekst;
    },
    visStatus(felt, tekst) {
      statusfelter[felt].textContent = tekst;
    },
    koerNedtaelling,
    visTopti() {
      side.visTopti();
    },
    tilbydFejloversigt() {
      side.tilbydFejloversigt();
    },
  };

  // The arrow keys pan the focused picture, a step of a bond at a time.
  const Pile = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  billedfelt.addEventListener('keydown', (e) => {
    const pil = Pile[e.key];
    if (!pil || e.target !== billedfelt || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    billedfelt.scrollBy(pil[0] * 40, pil[1] * 40);
  });

  nyKnap.addEventListener('click', () => side.traening.nytStof());
  visTabelKnap.addEventListener('click', () => side.traening.visTop10());
  okKnap.addEventListener('click', testSvar);
  stopKnap.addEventListener('click', () => side.traening.stop());
  const tekster = modul.loesningstekster();
  visLoesningKnap.textContent = tekster.visLoesning;
  visLoesningKnap.title = tekster.visLoesningTip;
  loesningKnap.textContent = tekster.aabn;
  visLoesningKnap.addEventListener('click', () => side.traening.visLoesning());
  loesningKnap.addEventListener('click', () => side.visLoesning());

  // Insert switches between inserting and overwriting.
  svarfelt.addEventListener('keydown', (e) => {
    if (e.key === 'Insert' && !e.ctrlKey && !e.shiftKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      side.traening.skiftSkrivemaade();
    }
  });
  // Overwriting: before a typed character (Backspace too) reaches the field,
  // the core says which characters give way; the field counts UTF-16 units,
  // the core characters.
  svarfelt.addEventListener('beforeinput', (e) => {
    const skriv = e.inputType === 'insertText' && e.data;
    const slet = e.inputType === 'deleteContentBackward';
    if (!skriv && !slet) return;
    const tekst = svarfelt.value;
    const tegn = Array.from(tekst);
    const markoer = Array.from(tekst.slice(0, svarfelt.selectionStart)).length;
    const markering = svarfelt.selectionStart !== svarfelt.selectionEnd;
    const omraade = side.traening.overskrivning(!skriv, markoer, tegn.length, markering);
    if (!omraade) return;
    e.preventDefault();
    const enheder = (n) => tegn.slice(0, n).join('').length;
    svarfelt.setRangeText(skriv ? e.data : '', enheder(omraade.fra), enheder(omraade.til), 'end');
    svarfelt.dispatchEvent(new InputEvent('input', { inputType: e.inputType, data: e.data }));
  });

  const hovedvindue = $('GrundForm');
  // Enter works OK while it is enabled, as the window's default button, and
  // Esc works "Stop"; a focused button or menu item takes its own Enter.
  hovedvindue.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || e.isComposing || e.ctrlKey || e.altKey || e.metaKey) return;
    const iKnap = e.target instanceof HTMLButtonElement;
    if (e.key === 'Enter' && !iKnap && !okKnap.disabled) {
      e.preventDefault();
      testSvar();
    } else if (e.key === 'Escape' && !stopKnap.disabled) {
      e.preventDefault();
      side.traening.stop();
    }
  });

  registrerForm(hovedvindue, 'hoved', () => side.traening.hovedvindueAktiveret());

  let venter = false;
  const tilpasSnart = () => {
    if (venter) return;
    venter = true;
    requestAnimationFrame(() => {
      venter = false;
      tilpas();
    });
  };
  window.addEventListener('resize', tilpasSnart);
  window.visualViewport?.addEventListener('resize', tilpasSnart);

  return { visning, tilpas, knapperKlar() { nyKnap.disabled = visTabelKnap.disabled = false; } };
}
