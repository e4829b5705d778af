// The builder of a "Tegn stoffet" task, in the picture's place: the
// compound's name, the start (a chain or ring of n carbons, or benzene), the
// molecule drawn live, the palette of what can be done to the selected atom
// or bond, "Fortryd" and the check. The builder's rules, its choices and
// their texts, the drawing, what a tap hits, where an arrow key leads and
// what is selected are the core's; the page shows them and hands it every
// tap and key.
import { $, MindsteEtiket, forberedLaerred } from './faelles.js';

/** The fewest CSS pixels the molecule's picture is high: a screen that
 * leaves less beside the rest of the page scrolls to the builder. */
const MindsteHoejde = 180;
/** The least distance of two atoms' centres on a touch screen, in CSS
 * pixels: a finger's width, as every target of the page. */
const Fingerafstand = 44;
/** The picture is drawn larger in a taller room: at its own size in a room
 * of Rumhoejde CSS pixels, at most MestForstoerret times that. */
const Rumhoejde = 320;
const MestForstoerret = 1.5;

/**
 * Builds the builder around the page's module; `side.traening` is the
 * training, `tjek` judges the drawing (OK's and Enter's work). Returns
 * `visning`, its part of the main window's view for the training model
 * (visTegneopgave, visBygger), with `skjul`, `aaben`, `aktiver`, `tegn` and
 * `fokus` for the main window.
 */
export function lavBygger(modul, side, tjek) {
  const felt = $('Bygger');
  const billedfelt = $('byggefelt');
  const laerred = $('Byggefelt');
  const svarlinje = $('Byggesvar');
  const palet = $('Palet');
  const antalFelt = $('Antal');
  const begyndKnap = $('Begynd_Kn');
  const fortrydKnap = $('Fortryd_Kn');
  const tjekKnap = $('Tjek_Kn');
  const beroering = window.matchMedia('(pointer: coarse)');

  // The core's choices and texts.
  let valg = null;
  let start = 0;
  let antal = 0;
  let startknapper = [];
  let paletknapper = [];
  let fjernNr = -1;
  function forbered() {
    valg = modul.byggervalg();
    const t = valg.tekster;
    $('Byggestart-titel').textContent = t.begynd;
    $('Antal-titel').textContent = t.antal;
    $('Opgavetekst').textContent = t.opgave;
    begyndKnap.textContent = t.begyndKnap;
    fortrydKnap.textContent = t.fortryd;
    tjekKnap.textContent = t.tjek;
    laerred.setAttribute('aria-label', t.billede);
    antal = valg.start[0].forslag;
    startknapper = valg.start.map((s, i) => {
      const knap = document.createElement('button');
      knap.type = 'button';
      knap.id = `Start_${i}`;
      knap.setAttribute('role', 'radio');
      knap.textContent = s.etiket;
      knap.addEventListener('click', () => {
        start = i;
        antal = Math.min(s.flest, Math.max(s.mindst, antal));
        visStart();
      });
      knap.addEventListener('keydown', (e) => {
        // Arrows move within the start choices, as in a group of radio buttons.
        const trin = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
        if (!trin) return;
        e.preventDefault();
        const ny = startknapper[(i + trin + startknapper.length) % startknapper.length];
        ny.click();
        ny.focus();
      });
      return knap;
    });
    $('Startvalg').replaceChildren(...startknapper);
    // Each choice shows its label; what it does and its key are its
    // description.
    paletknapper = valg.palet.map((v, nr) => {
      const knap = document.createElement('button');
      knap.type = 'button';
      knap.textContent = v.etiket;
      knap.title = `${v.beskrivelse} (${v.tast})`;
      knap.setAttribute('aria-keyshortcuts', v.tast);
      knap.dataset.art = v.art;
      knap.addEventListener('click', () => udfoer(() => side.traening.byggerValg(nr)));
      return knap;
    });
    palet.replaceChildren(...paletknapper);
    fjernNr = valg.palet.findIndex((v) => v.art === 'fjern');
  }

  forbered();
  let aaben = false;
  let aktiv = false;

  function visStart() {
    const s = valg.start[start];
    startknapper.forEach((k, i) => {
      // One stop of Tab for the group, as radio buttons have.
      k.setAttribute('aria-checked', String(i === start));
      k.tabIndex = i === start ? 0 : -1;
      k.disabled = !aktiv;
    });
    antalFelt.textContent = String(antal);
    $('Antal_Minus').disabled = !aktiv || antal <= s.mindst;
    $('Antal_Plus').disabled = !aktiv || antal >= s.flest;
    begyndKnap.disabled = !aktiv;
  }

  // The palette shows what can be done to the kind of thing selected, what
  // does not apply greyed; its caption says what it works on.
  const visArt = (binding) => paletknapper.forEach((k) => {
    k.hidden = (k.dataset.art === 'binding') !== binding;
  });
  // The palette keeps the height of its taller kind at the page's width, so
  // that nothing below it moves, nor the page scrolls, as the selection
  // changes from an atom to a bond.
  let paletBredde = 0;
  function holdPalethoejde() {
    if (palet.clientWidth === paletBredde) return;
    paletBredde = palet.clientWidth;
    palet.style.minHeight = '';
    const hoejde = [false, true].map((binding) => {
      visArt(binding);
      return palet.offsetHeight;
    });
    palet.style.minHeight = `${Math.max(...hoejde)}px`;
  }
  function visPalet() {
    const m = side.traening.byggerMarkering();
    const binding = m.art === 'binding';
    const gaelder = side.traening.byggerGaelder();
    holdPalethoejde();
    visArt(binding);
    paletknapper.forEach((k, nr) => {
      k.disabled = !aktiv || !gaelder[nr];
    });
    const t = valg.tekster;
    $('Palet-titel').textContent = { intet: t.vaelg, atom: t.paaAtom, binding: t.paaBinding }[m.art];
    begyndKnap.textContent = m.tom ? t.begyndKnap : t.begyndForfra;
    fortrydKnap.disabled = !aktiv;
    tjekKnap.disabled = !aktiv;
  }

  // The picture fills the builder's width and the height the rest of the
  // page leaves it in the visible part of the screen; where that is too
  // little (a phone), the builder and the message lines share the screen,
  // and the page is scrolled to them (`rul`), the menu and the buttons
  // above. It is drawn larger in a large room, on a touch screen at least at
  // the scale at which the labels are readable; where the atoms would then
  // stand closer than a finger the picture grows and pans in its room. The
  // core measures taps in the picture's own pixels.
  let skala = 1;
  function tegn(rul = false) {
    if (!aaben) return;
    visPalet();
    const synlig = window.visualViewport?.height ?? window.innerHeight;
    // What the picture takes of the page's height now, measured without
    // changing it (an emptied picture would scroll the page back). Beside
    // the picture (a phone on its side) the palette is as tall as the
    // picture and the line below it together, or taller.
    const billedH = billedfelt.offsetHeight;
    const ved = getComputedStyle(felt).display === 'grid';
    const svarH = ved ? svarlinje.offsetHeight : 0;
    const egen = ved ? Math.max(billedH + svarH, $('Paletfelt').offsetHeight) : billedH;
    let hoejde = Math.floor(synlig - ($('GrundForm').offsetHeight - egen) - svarH - 4);
    const kort = hoejde < MindsteHoejde;
    if (kort) {
      const under = $('beskeder').getBoundingClientRect().bottom - felt.getBoundingClientRect().top;
      hoejde = Math.max(MindsteHoejde / 2, Math.floor(synlig - (under - egen) - svarH - 4));
    }
    billedfelt.style.height = `${hoejde}px`;
    const W = window.innerWidth;
    const H = window.innerHeight;
    // Larger as the room is taller, up to half as large again; on a touch
    // screen never below the readable labels.
    const mindst = beroering.matches ? MindsteEtiket / modul.skaermtilpasning(W, H).Tegnhoejde : 1;
    skala = Math.max(1, mindst, Math.min(MestForstoerret, billedfelt.clientHeight / Rumhoejde));
    let b = Math.floor(billedfelt.clientWidth / skala);
    let h = Math.floor(billedfelt.clientHeight / skala);
    if (beroering.matches) {
      ({ bredde: b, hoejde: h } = side.traening.byggerPlads(
        laerred.getContext('2d', { alpha: false }), b, h, Math.ceil(Fingerafstand / skala), W, H));
    }
    const ctx = forberedLaerred(laerred, b, h, Math.round(b * skala));
    side.traening.tegnBygger(ctx, b, h, W, H);
    if (kort && rul) felt.scrollIntoView({ block: 'start' });
  }

  let sidsteTekst = '';
  /** A line read out at once; the same line twice is read out twice. */
  function sig(tekst) {
    svarlinje.textContent = tekst === sidsteTekst ? `${tekst}\u00a0` : tekst;
    sidsteTekst = svarlinje.textContent;
    svarlinje.classList.remove('afvist');
  }

  // A change handed to the model; its text comes back through `visBygger`,
  // marked as a refusal when the change was not made.
  function udfoer(handling) {
    const ok = handling();
    svarlinje.classList.toggle('afvist', !ok);
    return ok;
  }

  /** The selection changed: drawn, and said. */
  function markeret(m) {
    tegn();
    sig(m.tekst);
  }

  $('Antal_Minus').addEventListener('click', () => {
    antal = Math.max(valg.start[start].mindst, antal - 1);
    visStart();
  });
  $('Antal_Plus').addEventListener('click', () => {
    antal = Math.min(valg.start[start].flest, antal + 1);
    visStart();
  });
  begyndKnap.addEventListener('click', () => {
    if (udfoer(() => side.traening.byggerStart(start, antal))) laerred.focus();
  });
  fortrydKnap.addEventListener('click', () => udfoer(() => side.traening.byggerFortryd()));
  tjekKnap.addEventListener('click', tjek);

  // A tap or click selects what it hits, or nothing beside everything.
  laerred.addEventListener('click', (e) => {
    if (!aktiv) return;
    const r = laerred.getBoundingClientRect();
    markeret(side.traening.byggerRamt(Math.round((e.clientX - r.left) / skala),
      Math.round((e.clientY - r.top) / skala)));
  });

  // The keyboard: arrows move between the atoms as the core leads them
  // (with Shift to the bond that way), a choice's key makes it, Delete
  // removes.
  const Pile = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  laerred.addEventListener('keydown', (e) => {
    if (!aktiv || e.ctrlKey || e.altKey || e.metaKey) return;
    const pil = Pile[e.key];
    if (pil) {
      e.preventDefault();
      markeret(side.traening.byggerPil(pil[0], pil[1], e.shiftKey));
    } else if (e.key === 'Delete' || e.key === 'Backspace') {
      e.preventDefault();
      udfoer(() => side.traening.byggerValg(fjernNr));
    } else if (e.key.length === 1) {
      const gjort = side.traening.byggerTast(e.key);
      if (gjort === null) return;
      e.preventDefault();
      svarlinje.classList.toggle('afvist', !gjort);
    }
  });
  // Ctrl+Z undoes anywhere in the main window while the drawing may change.
  $('GrundForm').addEventListener('keydown', (e) => {
    if (!aaben || !aktiv || !(e.ctrlKey || e.metaKey) || e.altKey || e.shiftKey
        || e.key.toLowerCase() !== 'z') return;
    e.preventDefault();
    udfoer(() => side.traening.byggerFortryd());
  });

  let fokusVentes = false;
  function fokus() {
    fokusVentes = !aktiv;
    if (aktiv) startknapper[start].focus();
  }

  const visning = {
    visTegneopgave(navn) {
      const ny = !aaben;
      aaben = true;
      felt.hidden = false;
      $('Opgavenavn').textContent = navn;
      if (ny) sig('');
      visStart();
      tegn(true);
    },
    visBygger(tekst) {
      sig(tekst);
      tegn();
    },
  };

  return {
    visning,
    /** The picture shows a formula, or nothing, again: the builder goes. */
    skjul() {
      aaben = false;
      felt.hidden = true;
      sidsteTekst = '';
    },
    aaben: () => aaben,
    /** The drawing may change exactly while OK is enabled. */
    aktiver(ja) {
      aktiv = ja;
      visStart();
      if (aaben) visPalet();
      if (ja && fokusVentes) fokus();
    },
    tegn,
    /** The focus goes to the start when a drawing task is shown, as soon as
     * the start can be chosen. */
    fokus,
  };
}
