// The page's other windows: the top-ten dialog, the options dialog, the two
// overviews and the About box, the menu, and the top-ten file's download,
// upload and printout. Each shows what the training model tells it and hands
// the model the student's choices.
import {
  $, MindsteEtiket, aktiver, forberedLaerred, registrerForm, spoerg, visBesked, visHjaelp,
  visModal,
} from './faelles.js';

// ---------------------------------------------------------------------------
// The top-ten dialog, shown without blocking the main window.

export function lavToptidialog(modul, side) {
  const dialog = $('ScoreForm');
  const label1 = $('ScoreForm-Label1');
  const label2 = $('ScoreForm-Label2');
  const navnefelt = $('ScoreForm-Edit1');
  // As long a name as the program's field takes.
  navnefelt.maxLength = modul.maksToptiNavn;
  const lukKnap = $('ScoreForm-Annuller');
  const tbody = dialog.querySelector('tbody');
  const raekker = [];
  for (let i = 0; i < 10; i++) {
    const tr = tbody.insertRow();
    raekker.push([tr.insertCell(), tr.insertCell()]);
  }

  const visning = {
    visResultat(tekst) {
      label1.textContent = tekst;
    },
    visLedetekst(tekst) {
      label2.textContent = tekst;
    },
    visLedelinje(synlig) {
      label2.hidden = !synlig;
    },
    visNavnefelt(synlig) {
      navnefelt.hidden = !synlig;
    },
    toemNavnefelt() {
      navnefelt.value = '';
    },
    visRaekke(raekke, navn, point) {
      const [navnecelle, pointcelle] = raekker[raekke - 1];
      navnecelle.textContent = navn;
      pointcelle.textContent = point;
    },
    givFokus(hvor) {
      (hvor === 'Luk' ? lukKnap : navnefelt).focus();
    },
    luk() {
      dialog.close();
      aktiver('hoved');
      // "Mine fejl" first, so that a warning that the list cannot be kept
      // opens above it and is read at once.
      side.toptiLukket();
      side.listeAendret();
    },
  };

  // Another tab may have changed the list since this one showed it: the
  // entry goes into the list as it now stands.
  let vistFra = 0;
  const aktiveret = () => {
    vistFra = indlaesninger;
    side.traening.toptiAktiveret();
  };
  const ok = () => {
    const navn = navnefelt.value;
    hentGemtListe(side.traening);
    if (indlaesninger !== vistFra) aktiveret();
    side.traening.toptiOK(navn);
  };
  const luk = () => side.traening.toptiLuk();
  $('ScoreForm-OK_Knap').addEventListener('click', ok);
  lukKnap.addEventListener('click', luk);
  $('ScoreForm-Hlp').addEventListener('click', () => visHjaelp('topscore'));
  $('ScoreForm-navn').addEventListener('submit', (e) => {
    e.preventDefault();
    ok();
  });
  // Enter works OK as the default button, Esc works "Luk".
  dialog.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || e.isComposing) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      luk();
    } else if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)
               && e.target !== navnefelt) {
      e.preventDefault();
      ok();
    }
  });
  registrerForm(dialog, 'topti', aktiveret);

  return {
    visning,
    vis() {
      if (!dialog.open) dialog.show();
      aktiver('topti');
    },
  };
}

// ---------------------------------------------------------------------------
// The options dialog.

function lavFaner(rod) {
  const faner = [...rod.querySelectorAll('[role=tab]')];
  const vaelg = (fane, fokus) => {
    for (const f of faner) {
      const valgt = f === fane;
      f.setAttribute('aria-selected', String(valgt));
      f.tabIndex = valgt ? 0 : -1;
      $(f.getAttribute('aria-controls')).hidden = !valgt;
    }
    if (fokus) fane.focus();
  };
  for (const f of faner) {
    f.addEventListener('click', () => vaelg(f, true));
    f.addEventListener('keydown', (e) => {
      const i = faner.indexOf(f);
      const ny = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: faner.length - 1 }[e.key];
      if (ny === undefined) return;
      e.preventDefault();
      vaelg(faner[(ny + faner.length) % faner.length], true);
    });
  }
  vaelg(faner[0], false);
  return () => faner.find((f) => f.getAttribute('aria-selected') === 'true');
}

export function lavValgdialog(modul, side) {
  const dialog = $('Valg1');
  const radioer = (navn) => [...dialog.querySelectorAll(`input[name=${navn}]`)];
  const niveau = radioer('niveau');
  const klasser = radioer('klasse');
  const tilstand = radioer('klassetilstand');
  const tid = radioer('tid');
  const formel = radioer('formel');
  const opgave = radioer('opgave');
  const sidegrupper = [...$('GroupBox1').querySelectorAll('input[type=checkbox]')];
  // The captions and their points come from the program's own rules, so
  // that a change of the score shows here as in the program.
  const tekster = modul.valgtekster();
  const tekstTil = (knapper, liste) =>
    knapper.forEach((k, i) => k.after(document.createTextNode(liste[i])));
  tekstTil(niveau, tekster.niveau);
  tekstTil(klasser, tekster.klasse);
  tekstTil(tilstand, tekster.klassetilstand);
  tekstTil(sidegrupper, tekster.sidegruppe);
  const valgtEmne = (knapper) => knapper.findIndex((k) => k.checked);
  const fanenForan = lavFaner(dialog);

  const visning = {
    visNiveau(emne) {
      niveau[emne].checked = true;
    },
    visKlasse(k) {
      klasser[k].checked = true;
    },
    visKlassetilstand(emne) {
      tilstand[emne].checked = true;
    },
    visSidegruppe(n, valgt) {
      sidegrupper[n - 1].checked = valgt;
    },
    visTid(emne) {
      tid[emne].checked = true;
    },
    visFormel(emne) {
      formel[emne].checked = true;
    },
    visOpgave(emne) {
      opgave[emne].checked = true;
    },
    farvKlasse(k, sort) {
      klasser[k].parentElement.classList.toggle('graa', !sort);
    },
    aktiverSidegruppe(n, aktiv) {
      sidegrupper[n - 1].disabled = !aktiv;
      sidegrupper[n - 1].parentElement.classList.toggle('deaktiveret', !aktiv);
    },
    luk() {
      dialog.close();
    },
  };

  // The class choice takes effect at the click.
  const klasseValgt = () =>
    side.traening.klasseValgt(valgtEmne(klasser), valgtEmne(tilstand) === 0);
  for (const r of [...klasser, ...tilstand]) r.addEventListener('change', klasseValgt);

  $('Valg1-OK_Knap').addEventListener('click', () => {
    side.traening.valgOK(
      valgtEmne(niveau),
      sidegrupper.map((c) => c.checked),
      valgtEmne(tid),
      valgtEmne(formel),
      valgtEmne(opgave),
    );
  });
  $('Valg1-Luk').addEventListener('click', () => side.traening.valgLuk());
  $('Valg1-Hlp_Kn').addEventListener('click', () => visHjaelp(fanenForan().dataset.emne));
  // Esc is "Luk".
  dialog.addEventListener('cancel', (e) => {
    e.preventDefault();
    side.traening.valgLuk();
  });
  // Enter works OK as the default button.
  dialog.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && !e.isComposing && !(e.target instanceof HTMLButtonElement)) {
      e.preventDefault();
      $('Valg1-OK_Knap').click();
    }
  });
  registrerForm(dialog, 'valg', () => side.traening.valgAktiveret());

  return {
    visning,
    vis() {
      visModal(dialog, () => aktiver('hoved'));
      aktiver('valg');
    },
  };
}

// ---------------------------------------------------------------------------
// The two overviews and the About box: pictures drawn afresh each time the
// window becomes active.

function lavBilleddialog(id, navn, tegn) {
  const dialog = $(id);
  dialog.querySelector('.luk')?.addEventListener('click', () => dialog.close());
  registrerForm(dialog, navn, tegn);
  return () => {
    visModal(dialog, () => aktiver('hoved'));
    aktiver(navn);
  };
}

/** The canvas at its own size, or narrower where the dialog has less room. */
function laerred(id, bredde, hoejde) {
  const c = $(id);
  const plads = c.closest('.billeder, #Baggrundspanel').clientWidth || bredde;
  return forberedLaerred(c, bredde, hoejde, Math.min(bredde, plads));
}

export function lavOversigter(side) {
  const visSidegrupper = lavBilleddialog('hjlpForm1', 'hjlp1', () =>
    side.traening.tegnSidegrupper(laerred('grafik1', 259, 313), laerred('grafik2', 355, 313)));
  const visFunktionelleGrupper = lavBilleddialog('HjlpForm2', 'hjlp2', () =>
    side.traening.tegnFunktionelleGrupper(laerred('funkgraf', 625, 379)));
  const visOm = lavBilleddialog('AboutBox', 'about', () =>
    side.traening.tegnLogo(laerred('AboutBox-Grafikfelt', 120, 88)));
  $('OKKnap').addEventListener('click', () => $('AboutBox').close());
  return { visSidegrupper, visFunktionelleGrupper, visOm };
}

// ---------------------------------------------------------------------------
// The top-ten file: kept by the browser, downloaded, uploaded and printed.

const Lagernoegle = 'vexanomi-topti';

function tilBase64(bytes) {
  return btoa(String.fromCharCode(...bytes));
}

function fraBase64(tekst) {
  return Uint8Array.from(atob(tekst), (c) => c.charCodeAt(0));
}

// The list as the browser last kept it (or as the page found it), so that an
// unchanged list is not written again.
let sidstGemt = null;
// Once the browser refused to keep the list, the page's own copy is the
// newest: it is no longer read from the browser, and the refusal is told once.
let lagerSvigter = false;
// How many times a list kept by the browser was read in.
let indlaesninger = 0;

/**
 * Reads the list kept by the browser into the training: at the start, when
 * another tab changed it, and before an entry is added. True when a kept
 * list was read; a damaged or missing copy, or no storage (a private window
 * may refuse it), changes nothing.
 */
export function hentGemtListe(traening) {
  if (lagerSvigter) return false;
  try {
    const gemt = localStorage.getItem(Lagernoegle);
    if (gemt && gemt !== sidstGemt && traening.indlaesGemtTopti(fraBase64(gemt))) {
      sidstGemt = gemt;
      indlaesninger++;
      return true;
    }
  } catch {
    // Nothing read: the list the page has stays.
  }
  sidstGemt ??= tilBase64(traening.toptiBytes());
  return false;
}

/**
 * Keeps the list in the browser. Where the browser refuses (its storage full
 * or not allowed), the student is told once, and offered the list as a file.
 */
export async function gemListe(traening) {
  const tekst = tilBase64(traening.toptiBytes());
  if (tekst === sidstGemt) return;
  try {
    if (lagerSvigter) return;
    localStorage.setItem(Lagernoegle, tekst);
    sidstGemt = tekst;
    return;
  } catch {
    lagerSvigter = true;
  }
  const hent = await spoerg('Advarsel',
    'Browseren vil ikke gemme top-ti-listen (dens lager er fuldt, eller siden må ikke gemme '
    + 'noget). Listen findes kun, så længe siden er åben. Hent den som fil, så kan du åbne '
    + 'den igen med Filer → Åbn Scorefil.', 'Hent listen', 'OK');
  if (hent) {
    const udfald = traening.gemScorefil(traening.foreslaaetFilnavn());
    if (udfald.udfald === 'ok') hentNed(udfald.navn, udfald.bytes);
  }
}

/** Follows the list as other tabs of the page change it. */
export function foelgAndreFaner(traening) {
  window.addEventListener('storage', (e) => {
    if ((e.key === Lagernoegle || e.key === null) && hentGemtListe(traening)) traening.visListe();
  });
}

/** Hands `bytes` to the browser as a download named `navn`. */
export function hentNed(navn, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = navn;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

async function visUdfald(udfald) {
  if (udfald.titel) await visBesked(udfald.titel, udfald.tekst);
}

export function lavScorefiler(modul, side) {
  // "Gem Scorefil": the name first, in a dialog that proposes the file in use.
  const gemDialog = $('GemDialog');
  const gemNavn = $('GemDialog-navn');
  function gem() {
    gemNavn.value = side.traening.foreslaaetFilnavn();
    visModal(gemDialog);
    gemNavn.focus();
    gemNavn.select();
  }
  gemDialog.addEventListener('close', async () => {
    if (gemDialog.returnValue !== 'gem') return;
    gemDialog.returnValue = '';
    const udfald = side.traening.gemScorefil(gemNavn.value);
    if (udfald.udfald === 'ok') hentNed(udfald.navn, udfald.bytes);
    else await visUdfald(udfald);
  });
  $('GemDialog-annuller').addEventListener('click', () => gemDialog.close());

  // "Åbn Scorefil": the browser's file chooser; only the first records are read.
  const vaelger = $('OpenDialog1');
  vaelger.addEventListener('change', async () => {
    const fil = vaelger.files[0];
    vaelger.value = '';
    if (!fil) return;
    let bytes = null;
    try {
      bytes = new Uint8Array(await fil.slice(0, modul.scorefilStoerrelse()).arrayBuffer());
    } catch {
      // Gone or unreadable since it was chosen: nothing is read.
    }
    let udfald = side.traening.aabnScorefil(fil.name, bytes, false);
    if (udfald.udfald === 'spoerg') {
      const erstat = await spoerg('Åbn Scorefil',
        `Listen i ${fil.name} erstatter din top-ti-liste, og navnene på den forsvinder fra `
        + 'siden. Vil du gemme din liste først, så vælg Annuller og Filer → Gem Scorefil.',
        'Erstat listen', 'Annuller');
      if (!erstat) return;
      udfald = side.traening.aabnScorefil(fil.name, bytes, true);
    }
    if (udfald.udfald === 'ok') side.listeAendret();
    else await visUdfald(udfald);
  });

  // The printout: the list drawn by the core, as the program prints it, on
  // a canvas that only the print stylesheet shows, at its size in inches
  // from the paper's corner. Drawn for the menu's print and for the
  // browser's own (Ctrl+P) alike, and let go of afterwards. It is drawn off
  // the page and handed over as a picture: Chromium prints a canvas drawn
  // on while the page is being printed from its drawing calls instead, and
  // smaller by a fortieth.
  const udskrift = $('udskrift-billede');
  const overdrag = typeof OffscreenCanvas === 'function';
  function tegnUdskrift() {
    const laerred = overdrag ? new OffscreenCanvas(1, 1) : udskrift;
    const { bredde, prikker } = side.traening.tegnToptiudskrift(laerred);
    if (overdrag) {
      udskrift.width = laerred.width;
      udskrift.height = laerred.height;
      udskrift.getContext('bitmaprenderer').transferFromImageBitmap(laerred.transferToImageBitmap());
    }
    udskrift.style.width = `${bredde / prikker}in`;
  }
  window.addEventListener('beforeprint', () => {
    if (document.body.dataset.udskrift !== 'udvikling') tegnUdskrift();
  });
  window.addEventListener('afterprint', () => {
    udskrift.width = 0;
    udskrift.height = 0;
  });

  return {
    gem,
    aabn: () => vaelger.click(),
    async print() {
      // The list is bold, and the bold face is fetched after the first
      // picture: it must be there before the list is measured.
      await document.fonts.load('bold 16px "Liberation Sans"').catch(() => {});
      tegnUdskrift();
      window.print();
    },
  };
}

// ---------------------------------------------------------------------------
// The menu: each drop-down opens by its button, arrows move in it, Esc and a
// click elsewhere close it.

export function lavMenu(handlinger) {
  const menuer = [...document.querySelectorAll('#MainMenu1 .menu')];
  const luk = (menu, fokus) => {
    const knap = menu.querySelector('.menuknap');
    if (knap.getAttribute('aria-expanded') !== 'true') return;
    knap.setAttribute('aria-expanded', 'false');
    menu.querySelector('.punkter').hidden = true;
    if (fokus) knap.focus();
  };
  const lukAlle = () => menuer.forEach((m) => luk(m, false));
  for (const menu of menuer) {
    const knap = menu.querySelector('.menuknap');
    const liste = menu.querySelector('.punkter');
    const punkter = [...liste.querySelectorAll('button')];
    const aabn = (foerste) => {
      lukAlle();
      knap.setAttribute('aria-expanded', 'true');
      liste.hidden = false;
      if (foerste !== undefined) punkter.at(foerste).focus();
    };
    knap.addEventListener('click', () => {
      if (knap.getAttribute('aria-expanded') === 'true') luk(menu, false);
      else aabn();
    });
    knap.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        aabn(e.key === 'ArrowDown' ? 0 : -1);
      }
    });
    menu.addEventListener('keydown', (e) => {
      const i = punkter.indexOf(e.target);
      if (e.key === 'Escape') {
        e.preventDefault();
        luk(menu, true);
      } else if (i >= 0 && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
        e.preventDefault();
        const trin = e.key === 'ArrowDown' ? 1 : -1;
        punkter[(i + trin + punkter.length) % punkter.length].focus();
      }
    });
    menu.addEventListener('focusout', (e) => {
      if (!menu.contains(e.relatedTarget)) luk(menu, false);
    });
  }
  document.addEventListener('pointerdown', (e) => {
    for (const m of menuer) if (!m.contains(e.target)) luk(m, false);
  });
  for (const [id, handling] of Object.entries(handlinger)) {
    const punkt = $(id);
    punkt.addEventListener('click', () => {
      lukAlle();
      // Back to the menu's button, where a message box returns the focus.
      punkt.closest('.menu')?.querySelector('.menuknap').focus();
      handling();
    });
  }
}

// ---------------------------------------------------------------------------
// "Mine fejl": the hints earned with their counts and the compounds not
// solved, each with its right name and picture; a compound chosen is shown
// large; "Øv dem igen" poses those compounds.

/** The tallest a compound's picture in the list is shown, in CSS pixels: a
 * ring is tall, and a few of them should fit the dialog. */
const ListebilledeMaksHoejde = 180;

export function lavFejldialog(modul, side, loesning) {
  const dialog = $('FejlForm');
  const stort = $('StofForm');
  const stortLaerred = $('StofForm-billede');
  let aabnetFra = null;

  // The window's own texts are the program's.
  const tekster = modul.fejlvinduetekster();
  $('FejlForm-titel').textContent = tekster.titel;
  $('FejlForm-fejltitel').textContent = tekster.fejlTitel;
  $('FejlForm-svartitel').textContent = tekster.svarTitel;
  $('FejlForm-vaelg').textContent = tekster.vaelgStof;
  $('FejlForm-Oev').textContent = tekster.oevIgen;
  $('FejlForm-Luk').textContent = tekster.luk;
  $('StofForm-Luk').textContent = tekster.luk;
  $('StofForm-Loesning').textContent = modul.loesningstekster().aabn;
  let stortValgt = -1;

  // The compound's formula cut from its picture at a layout row: the list
  // draws it at the smallest row, the large view at the row of the page's
  // size, each scaled to `skala` of the room it is given (the list never
  // above its own size), and never so small that its labels are less than
  // `etiket` CSS pixels high; a formula then wider than the room scrolls.
  const tegnUdsnit = (laerred, i, skaermBredde, skaermHoejde, rum, etiket, forkert = false) => {
    const maal = laerred.getContext('2d', { alpha: false });
    const u = forkert ? side.traening.udsnitForkert(i, skaermBredde, skaermHoejde, maal)
      : side.traening.udsnitUloest(i, skaermBredde, skaermHoejde, maal);
    const mindste = etiket / modul.skaermtilpasning(skaermBredde, skaermHoejde).Tegnhoejde;
    const skala = Math.max(mindste, Math.min(rum.maks, rum.bredde / u.bredde,
      rum.hoejde / u.hoejde));
    const ctx = forberedLaerred(laerred, u.bredde, u.hoejde, Math.floor(u.bredde * skala));
    ctx.translate(-u.x, -u.y);
    if (forkert) side.traening.tegnForkert(i, ctx, skaermBredde, skaermHoejde);
    else side.traening.tegnUloest(i, ctx, skaermBredde, skaermHoejde);
  };

  const visStort = (i, navn, billedtekst, knap) => {
    aabnetFra = knap;
    stortValgt = i;
    $('StofForm-titel').textContent = navn;
    stortLaerred.setAttribute('aria-label', billedtekst);
    visModal(stort, () => {
      aabnetFra?.focus();
      aabnetFra = null;
    });
    // As large as the screen leaves it, up to three times its own size, and
    // its labels half as large again as the list's least: where the page is
    // narrower (a phone), the picture scrolls rather than shrink.
    const rum = {
      bredde: window.innerWidth - 16 - 28,
      hoejde: window.innerHeight - stort.offsetHeight + stortLaerred.offsetHeight - 8,
      maks: 3,
    };
    tegnUdsnit(stortLaerred, i, window.innerWidth, window.innerHeight, rum, MindsteEtiket * 1.5);
    $('StofForm-Luk').focus();
  };
  $('StofForm-Luk').addEventListener('click', () => stort.close());
  $('StofForm-Loesning').addEventListener('click', () =>
    loesning.vis(stortValgt, () => $('StofForm-Loesning').focus()));

  const vis = () => {
    const o = side.traening.fejloversigt();
    $('FejlForm-opgaver').textContent = o.overskrift;
    $('FejlForm-stoftitel').textContent = o.stofTitel;
    $('FejlForm-Oev').title = o.oevIgenTip;
    const fejl = o.fejl.map((f) => `${f.antal} × ${f.tekst}`);
    $('FejlForm-fejl').replaceChildren(...(fejl.length ? fejl : [o.ingenFejl]).map((tekst) => {
      const li = document.createElement('li');
      li.textContent = tekst;
      return li;
    }));
    // Each wrong answer as typed, its picture and what it describes.
    $('FejlForm-svartitel').hidden = o.forkerte.length === 0;
    const forkerte = $('FejlForm-forkerte');
    forkerte.replaceChildren(...o.forkerte.map(({ svar, tekst }) => {
      const li = document.createElement('li');
      const laerred = document.createElement('canvas');
      laerred.setAttribute('role', 'img');
      laerred.setAttribute('aria-label', tekst);
      const ramme = document.createElement('span');
      ramme.className = 'billede';
      ramme.append(laerred);
      const svarfelt = document.createElement('span');
      svarfelt.className = 'svar';
      svarfelt.textContent = svar;
      const betegner = document.createElement('span');
      betegner.className = 'betegner';
      betegner.textContent = tekst;
      li.append(svarfelt, ramme, betegner);
      return li;
    }));
    $('FejlForm-vaelg').hidden = o.uloeste.length === 0;
    const liste = $('FejlForm-uloeste');
    liste.replaceChildren(...o.uloeste.map(({ navn, udfald: udfaldstekst, billedtekst }, i) => {
      const li = document.createElement('li');
      const knap = document.createElement('button');
      knap.type = 'button';
      const laerred = document.createElement('canvas');
      laerred.setAttribute('aria-hidden', 'true');
      // A formula wider than the list at the readable size scrolls in it.
      const ramme = document.createElement('span');
      ramme.className = 'billede';
      ramme.append(laerred);
      const navnefelt = document.createElement('span');
      navnefelt.className = 'navn';
      navnefelt.textContent = navn;
      const udfald = document.createElement('span');
      udfald.className = 'udfald';
      udfald.textContent = udfaldstekst;
      knap.append(ramme, navnefelt, udfald);
      knap.addEventListener('click', () => visStort(i, navn, billedtekst, knap));
      li.append(knap);
      return li;
    }));
    if (o.uloeste.length === 0) {
      const li = document.createElement('li');
      li.textContent = o.alleLoest;
      liste.append(li);
    }
    $('FejlForm-Oev').disabled = o.uloeste.length === 0;
    // One of the page's own windows: coming back from it shows the main
    // window afresh, as coming back from the overviews does.
    // Closed, by any way, the next training that waited for it starts.
    visModal(dialog, () => {
      side.traening.fejloversigtLukket();
      aktiver('hoved');
    });
    aktiver('fejl');
    // Drawn once the dialog has its width, a wide formula across the list;
    // a button's and a picture's edges take 20 pixels of it.
    const plads = liste.clientWidth - 20;
    const rum = { bredde: plads, hoejde: ListebilledeMaksHoejde, maks: 1 };
    liste.querySelectorAll('canvas').forEach((laerred, i) =>
      tegnUdsnit(laerred, i, 0, 0, rum, MindsteEtiket));
    forkerte.querySelectorAll('canvas').forEach((laerred, i) =>
      tegnUdsnit(laerred, i, 0, 0, rum, MindsteEtiket, true));
  };
  $('FejlForm-Luk').addEventListener('click', () => dialog.close());
  $('FejlForm-Oev').addEventListener('click', () => {
    dialog.close();
    // Back in the main window before the round poses its first compound,
    // which the return would otherwise clear.
    aktiver('hoved');
    side.traening.oevIgen();
  });
  registrerForm(dialog, 'fejl', () => {});
  return { vis };
}

// ---------------------------------------------------------------------------
// "Sådan findes navnet": a compound's name worked out step by step on its
// formula, with "Forrige trin" and "Næste trin", the arrow keys, Page Up and
// Page Down, Home and End. The steps, their sentences and the picture are the
// core's; the countdown waits while it is read.

export function lavLoesningsdialog(modul, side) {
  const dialog = $('LoesningForm');
  const laerred = $('LoesningForm-billede');
  const forrige = $('LoesningForm-Forrige');
  const naeste = $('LoesningForm-Naeste');
  const tekster = modul.loesningstekster();
  $('LoesningForm-titel').textContent = tekster.titel;
  forrige.textContent = tekster.forrige;
  naeste.textContent = tekster.naeste;
  $('LoesningForm-Luk').textContent = tekster.luk;
  let loesning = null;
  let trin = 0;
  let skaerm = { bredde: 0, hoejde: 0 };

  const gaaTil = (n) => {
    if (!loesning) return;
    trin = Math.max(0, Math.min(n, loesning.trin.length - 1));
    // The part of the picture the steps draw on, as large as the page
    // leaves it beside the texts and buttons, up to twice its own size. A
    // screen too low for both (a phone held sideways) gives the picture most
    // of its height and lets the dialog scroll to the texts and buttons: a
    // formula shrunk to a strip cannot be read.
    const u = loesning.udsnit;
    const ved = window.innerHeight - 330;
    const hoejde = ved >= window.innerHeight / 2 ? ved : Math.round(window.innerHeight * 0.75);
    const skala = Math.min(2, (window.innerWidth - 16 - 28) / u.bredde, hoejde / u.hoejde);
    const ctx = forberedLaerred(laerred, u.bredde, u.hoejde, Math.floor(u.bredde * skala));
    ctx.translate(-u.x, -u.y);
    side.traening.tegnLoesningstrin(trin, ctx, skaerm.bredde, skaerm.hoejde);
    const tekst = loesning.trin[trin];
    $('LoesningForm-trintekst').textContent = tekst;
    laerred.setAttribute('aria-label', tekst);
    $('LoesningForm-taeller').textContent = `Trin ${trin + 1} af ${loesning.trin.length}`;
    forrige.disabled = trin === 0;
    naeste.disabled = trin + 1 >= loesning.trin.length;
    if (naeste.disabled && document.activeElement === naeste) {
      $('LoesningForm-Luk').focus({ preventScroll: true });
    }
  };

  /** Opens the solution of compound `i` of "Mine fejl" (-1: the main
   * window's); `vedLuk` runs when it is closed. */
  const vis = (i, vedLuk) => {
    skaerm = { bredde: window.innerWidth, hoejde: window.innerHeight };
    loesning = side.traening.loesning(i, skaerm.bredde, skaerm.hoejde,
      laerred.getContext('2d', { alpha: false }));
    if (!loesning) return;
    $('LoesningForm-navn').textContent = loesning.navn;
    side.traening.ventendeVindue(true);
    visModal(dialog, () => {
      side.traening.ventendeVindue(false);
      vedLuk?.();
    });
    aktiver('loesning');
    gaaTil(0);
    // On a screen that scrolls the dialog, it opens at the picture, not at
    // the buttons the focus is on.
    naeste.focus({ preventScroll: true });
    dialog.scrollTop = 0;
  };

  forrige.addEventListener('click', () => gaaTil(trin - 1));
  naeste.addEventListener('click', () => gaaTil(trin + 1));
  $('LoesningForm-Luk').addEventListener('click', () => dialog.close());
  const Taster = {
    ArrowRight: () => trin + 1, PageDown: () => trin + 1,
    ArrowLeft: () => trin - 1, PageUp: () => trin - 1,
    Home: () => 0, End: () => Number.MAX_SAFE_INTEGER,
  };
  dialog.addEventListener('keydown', (e) => {
    const tast = Taster[e.key];
    if (!tast || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    gaaTil(tast());
  });
  registrerForm(dialog, 'loesning', () => {});
  return { vis };
}
