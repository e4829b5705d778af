// The student's history on the page: every ended training kept in the
// browser's IndexedDB, a record per training holding its line of the
// exchange file the program reads and writes, "Min udvikling" with its
// plots, the history saved as a file, read from one and deleted. The core's
// model records, reads, merges, exports and draws it a training at a time;
// this module only keeps the records and moves bytes to and from files.
import {
  $, aktiver, forberedLaerred, registrerForm, spoerg, vaelg, visBesked, visModal,
} from './faelles.js';
import { hentNed } from './dialoger.js';

/** Where the page kept the history before, as one text in local storage;
 * taken over into the database when that is first made. */
const GammelNoegle = 'vexanomi-historik';
const Database = 'vexanomi';
const Lager = 'traeninger';
/** The plots' least width, and the height they get, in CSS pixels: side by
 * side in a wide dialog, one below the other on a phone. */
const MindsteBredde = 320;
const hoejdeTil = (bredde) => (bredde >= 560 ? Math.max(520, Math.round(bredde * 0.62)) : 1080);
/** The printed page: drawn 1000 units wide, as the program prints it, a
 * little shorter than an A4 page inside its margins (190 x 277 mm), so that
 * it is one page and no blank one after it (190 x 270 mm), at 300 dots an
 * inch across the 190 mm. */
const Udskrift = { bredde: 1000, hoejde: 1421, punkter: Math.round((190 / 25.4) * 300) };

/**
 * Resolves once no dialog is open: a training ends where the top-ten dialog
 * opens, and that dialog, what it asks and "Mine fejl" come first.
 */
async function naarFri() {
  const billede = () => new Promise((r) => requestAnimationFrame(r));
  await billede();
  for (let d; (d = document.querySelector('dialog[open]'));) {
    await new Promise((r) => d.addEventListener('close', r, { once: true }));
    await billede();
  }
}

const udfoert = (anmodning) => new Promise((ok, fejl) => {
  anmodning.onsuccess = () => ok(anmodning.result);
  anmodning.onerror = () => fejl(anmodning.error);
});
const faerdig = (t) => new Promise((ok, fejl) => {
  t.oncomplete = ok;
  t.onerror = () => fejl(t.error);
  t.onabort = () => fejl(t.error);
});

/** Where a text found under the old key that is no history is moved aside
 * to: the old key with ".fremmed" added, or ".fremmed-2" and on where that
 * is taken. */
function sidenAf(noegle) {
  let til = `${noegle}.fremmed`;
  for (let n = 2; localStorage.getItem(til) !== null; n += 1) til = `${noegle}.fremmed-${n}`;
  return til;
}

/**
 * The database, made when missing, with the history of local storage taken
 * over in the same step (only one tab makes it, so nothing is taken twice);
 * null where the browser has none or refuses it. A text there that is no
 * history is not taken over: `fremmed` is told what it is and where it may
 * go, once, as the database is made without it.
 */
function aabnDatabase(modul, fremmed) {
  return new Promise((ok) => {
    let anmodning;
    try {
      anmodning = indexedDB.open(Database, 1);
    } catch {
      ok(null);
      return;
    }
    let overtaget = false;
    let fundet = null;
    anmodning.onupgradeneeded = () => {
      const lager = anmodning.result.createObjectStore(Lager, { keyPath: 'id', autoIncrement: true });
      lager.createIndex('orden', 'tidspunkt');
      let tekst = null;
      let til = null;
      try {
        tekst = localStorage.getItem(GammelNoegle);
        if (tekst) til = sidenAf(GammelNoegle);
      } catch {
        // Nothing to take over.
      }
      if (!tekst) return;
      const spoergsmaal = modul.fremmedGammelHistorik(tekst, GammelNoegle, til);
      if (spoergsmaal) {
        fundet = { spoergsmaal, tekst, til };
        return;
      }
      // Every line after the header, unreadable ones too (a later version's
      // lines are kept for it), each after the one before it.
      let tidspunkt = '';
      let hoved = true;
      for (const linje of tekst.split('\n')) {
        if (!linje.trim()) continue;
        if (hoved) {
          hoved = false;
          continue;
        }
        tidspunkt = modul.historikTidspunkt(linje) || tidspunkt;
        lager.add({ tidspunkt, linje });
      }
      overtaget = true;
    };
    anmodning.onsuccess = () => {
      const db = anmodning.result;
      // A newer page in another tab may need to change the database.
      db.onversionchange = () => db.close();
      if (overtaget) {
        try {
          localStorage.removeItem(GammelNoegle);
        } catch {
          // It stays; it is never read again.
        }
      }
      if (fundet) fremmed(fundet);
      ok(db);
    };
    anmodning.onerror = () => ok(null);
    anmodning.onblocked = () => ok(null);
  });
}

export function lavHistorik(modul, side) {
  // What the first start found that is no history: named, and moved aside
  // to a key of its own when the student agrees; otherwise left where it
  // is, never read again. Either way the new history begins empty.
  async function fremmed({ spoergsmaal, tekst, til }) {
    await naarFri();
    side.traening.ventendeVindue(true);
    let svar;
    try {
      svar = await vaelg(spoergsmaal.titel, spoergsmaal.tekst, spoergsmaal.knapper);
    } finally {
      side.traening.ventendeVindue(false);
    }
    if (svar !== 0) return;
    try {
      localStorage.setItem(til, tekst);
      localStorage.removeItem(GammelNoegle);
    } catch {
      // A full storage: it stays under the old key, which is never read
      // again, so nothing is lost.
    }
  }
  const database = aabnDatabase(modul, fremmed);
  // The records as the database held them when last read, in their order,
  // with those added since: what the core reads. Where the browser refuses
  // its database the history lives only here, and the student is told so
  // once.
  const kopi = [];
  // The highest key of the records last read, or null where they were not
  // read: "Slet min historik" deletes the trainings its question counted,
  // not one that another tab ended while the question was open.
  let sidsteNoegle = null;
  let skrivning = Promise.resolve();
  let fortalt = false;

  async function svigter() {
    if (fortalt) return;
    fortalt = true;
    await naarFri();
    await visBesked('Advarsel',
      'Browseren vil ikke gemme din historik (dens lager er fuldt, eller siden må ikke gemme '
      + 'noget). Historikken findes kun, så længe siden er åben. Gem den som fil med '
      + 'Resultater → Gem min historik…, så kan du indlæse den igen.');
  }

  /** Writes in the order they were asked for, each in a transaction. */
  function skriv(handling) {
    skrivning = skrivning.then(async () => {
      const db = await database;
      if (!db) throw new Error('ingen database');
      const t = db.transaction(Lager, 'readwrite');
      handling(t.objectStore(Lager));
      await faerdig(t);
    }).catch(() => svigter());
    return skrivning;
  }

  // The store the core's model reads and writes (see IndexedDbLager.h).
  const lager = {
    antal: () => kopi.length,
    linje: (i) => kopi[i].linje,
    tilfoej(poster) {
      for (const p of poster) {
        let i = kopi.length;
        while (i > 0 && kopi[i - 1].tidspunkt > p.tidspunkt) i -= 1;
        kopi.splice(i, 0, { tidspunkt: p.tidspunkt, linje: p.linje });
      }
      skriv((l) => poster.forEach((p) => l.add({ tidspunkt: p.tidspunkt, linje: p.linje })));
    },
    slet() {
      kopi.length = 0;
      const til = sidsteNoegle;
      skriv((l) => (til === null ? l.clear() : l.delete(IDBKeyRange.upperBound(til))));
    },
  };

  /** The records as the database now holds them, written by this tab or
   * another. */
  async function opdater() {
    await skrivning;
    const db = await database;
    if (!db) return;
    try {
      const poster = await udfoert(db.transaction(Lager).objectStore(Lager).index('orden').getAll());
      kopi.length = 0;
      sidsteNoegle = null;
      for (const p of poster) {
        kopi.push({ tidspunkt: p.tidspunkt, linje: p.linje });
        if (sidsteNoegle === null || p.id > sidsteNoegle) sidsteNoegle = p.id;
      }
    } catch {
      sidsteNoegle = null;
      // The copy is the history.
    }
  }

  const dialog = $('UdviklingForm');
  const laerred = $('UdviklingForm-billede');
  const status = $('UdviklingForm-status');

  function tegn() {
    const bredde = Math.max(MindsteBredde, laerred.parentElement.clientWidth - 2);
    // As tall as the bars of every class need; the dialog scrolls.
    const synlig = hoejdeTil(bredde);
    const hoejde = side.traening.heleHistorikkensHoejde(laerred.getContext('2d', { alpha: false }),
      bredde, synlig);
    const ctx = forberedLaerred(laerred, bredde, hoejde);
    status.textContent = side.traening.tegnHeleHistorikken(ctx, bredde, synlig);
  }

  async function vis() {
    await opdater();
    // The countdown waits while the plots are read.
    side.traening.ventendeVindue(true);
    visModal(dialog, () => {
      side.traening.ventendeVindue(false);
      aktiver('hoved');
    });
    aktiver('udvikling');
    tegn();
    // Opened at the top, where the plots begin, also where the dialog
    // scrolls (a phone): the focus on "Luk" below them does not move it.
    $('UdviklingForm-Luk').focus({ preventScroll: true });
    dialog.scrollTop = 0;
  }
  $('UdviklingForm-Luk').addEventListener('click', () => dialog.close());

  // "Udskriv…": the plots on a page of their own, through the browser's
  // print dialog; the print stylesheet shows only them while the page is
  // printed, and the top-ten list again afterwards.
  const udskriftLaerred = $('UdviklingUdskrift-billede');
  function udskriv() {
    const { bredde, hoejde, punkter } = Udskrift;
    udskriftLaerred.width = punkter;
    udskriftLaerred.height = Math.round((punkter * hoejde) / bredde);
    const ctx = udskriftLaerred.getContext('2d', { alpha: false });
    ctx.setTransform(punkter / bredde, 0, 0, punkter / bredde, 0, 0);
    const nu = new Date();
    side.traening.tegnHistorik(ctx, bredde, hoejde, nu.getFullYear(), nu.getMonth() + 1,
      nu.getDate());
    document.body.dataset.udskrift = 'udvikling';
    window.print();
  }
  window.addEventListener('afterprint', () => delete document.body.dataset.udskrift);
  $('UdviklingForm-Udskriv').addEventListener('click', udskriv);
  registrerForm(dialog, 'udvikling', () => {});
  window.addEventListener('resize', () => {
    if (dialog.open) tegn();
  });

  // "Gem min historik…": the history file, which the program and the page
  // read, and the spreadsheet, each written by the core a training at a time.
  const gemDialog = $('GemHistorik');
  function gemFil() {
    visModal(gemDialog);
    $('GemHistorik-jsonl').focus();
  }
  async function eksporter(navn, regneark) {
    gemDialog.close();
    await opdater();
    const r = side.traening.historikEksport(regneark);
    if (r.fejl) {
      await visBesked('Fejl', r.fejl);
      return;
    }
    hentNed(navn, new Blob(r.dele));
  }
  $('GemHistorik-jsonl').addEventListener('click', () => eksporter('min-historik.jsonl', false));
  $('GemHistorik-csv').addEventListener('click', () => eksporter('min-historik.csv', true));
  $('GemHistorik-annuller').addEventListener('click', () => gemDialog.close());

  // "Indlæs historik…": a history file merged into the student's own, read
  // and handed to the core a line at a time, so that neither is held whole.
  async function laesLinjer(fil, hver) {
    const laeser = fil.stream().pipeThrough(new TextDecoderStream()).getReader();
    let rest = '';
    for (;;) {
      const { value, done } = await laeser.read();
      if (done) break;
      const linjer = (rest + value).split('\n');
      rest = linjer.pop();
      for (const linje of linjer) {
        if (!hver(linje)) {
          await laeser.cancel();
          return;
        }
      }
    }
    if (rest) hver(rest);
  }
  const vaelger = $('IndlaesHistorik');
  vaelger.addEventListener('change', async () => {
    const fil = vaelger.files[0];
    vaelger.value = '';
    if (!fil) return;
    await opdater();
    const t = side.traening;
    t.indlaesBegynd();
    let udfald;
    try {
      await laesLinjer(fil, (linje) => t.indlaesLinje(linje));
      udfald = t.indlaesSlut();
    } catch {
      udfald = t.indlaesAfbryd(fil.name);
    }
    await skrivning;
    if (dialog.open) tegn();
    await visBesked(udfald.titel, udfald.tekst);
  });

  // "Øv mine svage sider": what the history shows as weak, and the choice
  // between a training under it and a round without points.
  async function oevSvageSider() {
    await opdater();
    let spoergsmaal = side.traening.svageSider();
    // The question is read, and the answer chosen, in no time of the training.
    side.traening.ventendeVindue(true);
    let maade = 0;
    let svar;
    try {
      // Where tasks can be drawn, the way to practise is chosen first.
      if (spoergsmaal.maade) {
        maade = await vaelg(spoergsmaal.titel, spoergsmaal.tekst, spoergsmaal.knapper);
        if (maade === undefined || maade >= spoergsmaal.knapper.length - 1) return;
        spoergsmaal = side.traening.svageSiderFor(maade);
      }
      if (spoergsmaal.knapper.length > 0)
        svar = await vaelg(spoergsmaal.titel, spoergsmaal.tekst, spoergsmaal.knapper);
      else await visBesked(spoergsmaal.titel, spoergsmaal.tekst);
    } finally {
      side.traening.ventendeVindue(false);
    }
    if (svar === undefined) return;
    // Back in the main window before a round poses its first compound,
    // which the return would otherwise clear.
    aktiver('hoved');
    side.traening.svageSiderSvar(maade, svar);
  }

  async function slet() {
    await opdater();
    const q = side.traening.sletSpoergsmaal();
    if (q.antal === 0) {
      await visBesked(q.titel, q.tekst);
      return;
    }
    if (!(await spoerg(q.titel, q.tekst, 'Slet', 'Annuller'))) return;
    const fejl = side.traening.sletHistorik();
    await skrivning;
    if (fejl) await visBesked('Fejl', fejl);
    if (dialog.open) tegn();
  }

  return {
    vis,
    gemFil,
    indlaes: () => vaelger.click(),
    oevSvageSider,
    slet,
    // The main window's view: the core records each ended training here.
    visning: {
      historikLager: lager,
      historikFejl: async (grund) => {
        await naarFri();
        await visBesked('Fejl', grund);
      },
    },
  };
}
