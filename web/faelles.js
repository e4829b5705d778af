// What the page's windows share: finding elements, the activation rule,
// dialogs, message boxes, the help pages and the pictures' canvases.

export const $ = (id) => document.getElementById(id);

/** The smallest height of a formula's labels when it is scaled, in CSS
 * pixels: letters of at least 14 pixels, readable on a phone. */
export const MindsteEtiket = 17;

// ---------------------------------------------------------------------------
// Activation. The main window, the top-ten dialog, the options dialog, the
// overviews and the About box show the training afresh whenever they become
// the active window; the core's rule says when that is. The page's own
// windows register here; message boxes, the save dialog, the file chooser,
// the help pages and other tabs are none: coming back from them changes
// nothing. The return is noticed by a press, a key or the focus arriving in
// the window, whichever comes first, so that the window is shown afresh
// before the click that brought the student back is handled.

const forme = new Map(); // element -> {navn, vedAktivering, regel}
let kerne = null;

/** The core's rule, from the page's module, before any window registers. */
export function brugAktivering(modul) {
  kerne = modul;
}

/** Registers the page's own window `navn` (a name of the core's `Vindue`). */
export function registrerForm(element, navn, vedAktivering) {
  forme.set(element, { navn, vedAktivering, regel: new kerne.Aktivering(kerne.Vindue[navn]) });
}

function kommerFrem(navn, vist) {
  const vindue = kerne.Vindue[navn];
  for (const { vedAktivering, regel } of forme.values())
    if (vist ? regel.vist(vindue) : regel.frem(vindue)) vedAktivering();
}

/** The page shows the window named `navn`: it is shown afresh. */
export function vis(navn) {
  kommerFrem(navn, true);
}

/** The window named `navn` comes to the front; shown afresh if another of the page's windows was. */
export function aktiver(navn) {
  kommerFrem(navn, false);
}

function formOm(element) {
  for (let e = element; e; e = e.parentElement) {
    const form = forme.get(e);
    if (form) return form;
    // A message box or the save dialog belongs to no window.
    if (e.tagName === 'DIALOG') return null;
  }
  return null;
}

function tilbage(haendelse) {
  const form = formOm(haendelse.target);
  if (form) aktiver(form.navn);
}
for (const type of ['pointerdown', 'keydown', 'focusin'])
  document.addEventListener(type, tilbage, true);

// ---------------------------------------------------------------------------
// Dialogs

// Tab and Shift+Tab go round the controls of the dialog that has the focus,
// in the order they stand, and never out into the window behind it. The
// top-ten dialog lets the main window be used, so a click there takes the
// focus along; with the focus nowhere, the keys go into the open dialog.
const Tabstop = 'button, input, select, textarea, a[href], [tabindex]';
document.addEventListener('keydown', (e) => {
  if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey || e.defaultPrevented) return;
  const dialog = e.target.closest?.('dialog[open]')
    ?? (e.target === document.body ? document.querySelector('dialog[open]') : null);
  if (!dialog) return;
  const stop = [...dialog.querySelectorAll(Tabstop)]
    .filter((k) => k.tabIndex >= 0 && !k.disabled && k.checkVisibility());
  if (stop.length === 0) return;
  const foerste = stop[0];
  const sidste = stop.at(-1);
  const inde = dialog.contains(e.target) && e.target !== dialog;
  if (!inde || e.target === (e.shiftKey ? foerste : sidste)) {
    e.preventDefault();
    (e.shiftKey ? sidste : foerste).focus();
  }
});

/** Shows a modal dialog; `vedLuk` runs once when it closes, by any way. */
export function visModal(dialog, vedLuk) {
  const lukket = () => {
    dialog.removeEventListener('close', lukket);
    vedLuk?.();
  };
  dialog.addEventListener('close', lukket);
  dialog.showModal();
}

const beskedboks = $('Besked');

/**
 * A message box of the warning or error kind with one OK button, as the
 * file menu's refusals use it. Resolves when it is closed.
 */
export function visBesked(titel, tekst) {
  $('Besked-titel').textContent = titel;
  $('Besked-tekst').textContent = tekst;
  const tidligere = document.activeElement;
  return new Promise((faerdig) => {
    visModal(beskedboks, () => {
      // Back where the student was; the window is not shown afresh.
      if (tidligere instanceof HTMLElement && tidligere.offsetParent !== null) tidligere.focus();
      faerdig();
    });
    $('Besked-OK').focus();
  });
}
$('Besked-OK').addEventListener('click', () => beskedboks.close());

const spoergsmaal = $('Spoerg');
let svaret = false;

/**
 * A question with two buttons, `ja` and `nej`; resolves to whether `ja` was
 * chosen (Esc is `nej`). The focus returns where it was.
 */
export function spoerg(titel, tekst, ja, nej) {
  $('Spoerg-titel').textContent = titel;
  $('Spoerg-tekst').textContent = tekst;
  $('Spoerg-ja').textContent = ja;
  $('Spoerg-nej').textContent = nej;
  const tidligere = document.activeElement;
  svaret = false;
  return new Promise((faerdig) => {
    visModal(spoergsmaal, () => {
      if (tidligere instanceof HTMLElement && tidligere.offsetParent !== null) tidligere.focus();
      faerdig(svaret);
    });
    $('Spoerg-nej').focus();
  });
}
$('Spoerg-ja').addEventListener('click', () => {
  svaret = true;
  spoergsmaal.close();
});
$('Spoerg-nej').addEventListener('click', () => spoergsmaal.close());

/**
 * A question answered by one of the buttons `knapper`; resolves to the index
 * of the one chosen. The first has the focus; Esc is the last. The focus
 * returns where it was.
 */
export function vaelg(titel, tekst, knapper) {
  const dialog = $('Vaelg');
  $('Vaelg-titel').textContent = titel;
  $('Vaelg-tekst').textContent = tekst;
  let valgt = knapper.length - 1;
  $('Vaelg-knapper').replaceChildren(...knapper.map((k, i) => {
    const knap = document.createElement('button');
    knap.type = 'button';
    knap.id = `Vaelg-${i}`;
    knap.textContent = k;
    knap.addEventListener('click', () => {
      valgt = i;
      dialog.close();
    });
    return knap;
  }));
  const tidligere = document.activeElement;
  return new Promise((faerdig) => {
    visModal(dialog, () => {
      if (tidligere instanceof HTMLElement && tidligere.offsetParent !== null) tidligere.focus();
      faerdig(valgt);
    });
    $('Vaelg-0').focus();
  });
}

// ---------------------------------------------------------------------------
// Help: the program's own help pages, in a tab of their own.

export function visHjaelp(emne) {
  const side = `hjaelp/${emne}.html`;
  const vindue = window.open(side, 'vexanomi-hjaelp');
  if (vindue) vindue.focus();
  else location.assign(side); // a browser that opens no second tab
}

// ---------------------------------------------------------------------------
// Canvases

/**
 * Gives a canvas the backing store of a picture of `bredde` x `hoejde`
 * layout pixels shown `cssBredde` CSS pixels wide, at the device's pixel
 * density, and returns its context with the transform that maps the layout's
 * pixels onto it. Sharp on high-density screens.
 */
export function forberedLaerred(laerred, bredde, hoejde, cssBredde = bredde) {
  const skala = cssBredde / bredde;
  const cssHoejde = Math.round(hoejde * skala);
  const dpr = window.devicePixelRatio || 1;
  const b = Math.round(cssBredde * dpr);
  const h = Math.round(cssHoejde * dpr);
  // A new size empties the canvas; the same size keeps it, and every picture
  // is drawn over the whole of it.
  if (laerred.width !== b || laerred.height !== h) {
    laerred.style.width = `${cssBredde}px`;
    laerred.style.height = `${cssHoejde}px`;
    laerred.width = b;
    laerred.height = h;
  }
  const ctx = laerred.getContext('2d', { alpha: false });
  ctx.setTransform(laerred.width / bredde, 0, 0, laerred.height / hoejde, 0, 0);
  return ctx;
}
