// The student's history on the page: every ended training kept in the
// browser's storage as the same JSON Lines text the program's history file
// holds, "Min udvikling" with its plots, and the history saved as a file,
// read from one and deleted. The core writes, reads, merges and draws it;
// this module only keeps the text and moves it to and from files.
import {
  $, aktiver, forberedLaerred, registrerForm, spoerg, vaelg, visBesked, visModal,
} from './faelles.js';
import { hentNed } from './dialoger.js';

const Lagernoegle = 'vexanomi-historik';
/** The plots' least width, and the height they get, in CSS pixels: side by
 * side in a wide dialog, one below the other on a phone. */
const MindsteBredde = 320;
const hoejdeTil = (bredde) => (bredde >= 560 ? Math.max(520, Math.round(bredde * 0.62)) : 1080);
/** The printed plots: drawn 1000 units wide, as the program prints them,
 * in the proportions of an A4 page inside its margins (190 x 277 mm), at
 * 300 dots an inch across the 190 mm. */
const Udskrift = { bredde: 1000, hoejde: 1458, punkter: Math.round((190 / 25.4) * 300) };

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

export function lavHistorik(modul, side) {
  // The history while the page is open; where the browser refuses its
  // storage it lives only here, and the student is told so once.
  let tekst = '';
  let lagerSvigter = false;
  let fortalt = false;
  try {
    tekst = localStorage.getItem(Lagernoegle) ?? '';
  } catch {
    lagerSvigter = true;
  }

  const dialog = $('UdviklingForm');
  const laerred = $('UdviklingForm-billede');
  const status = $('UdviklingForm-status');

  function hent() {
    if (!lagerSvigter) {
      try {
        tekst = localStorage.getItem(Lagernoegle) ?? tekst;
      } catch {
        // The copy in memory is the history.
      }
    }
    return tekst;
  }

  async function gem(ny) {
    tekst = ny;
    if (dialog.open) tegn();
    if (!lagerSvigter) {
      try {
        if (ny) localStorage.setItem(Lagernoegle, ny);
        else localStorage.removeItem(Lagernoegle);
        return;
      } catch {
        lagerSvigter = true;
      }
    }
    if (fortalt) return;
    fortalt = true;
    await naarFri();
    await visBesked('Advarsel',
      'Browseren vil ikke gemme din historik (dens lager er fuldt, eller siden må ikke gemme '
      + 'noget). Historikken findes kun, så længe siden er åben. Gem den som fil med '
      + 'Resultater → Gem min historik…, så kan du indlæse den igen.');
  }

  function tegn() {
    const s = modul.historikStatus(hent());
    const antal = s.antal === 1 ? '1 træning' : `${s.antal} træninger`;
    status.textContent = s.fejl ? `Historikken kan ikke læses: ${s.fejl}`
      : s.skader ? `${antal} (${s.skader} beskadigede linjer er sprunget over)` : antal;
    const bredde = Math.max(MindsteBredde, laerred.parentElement.clientWidth - 2);
    // As tall as the bars of every class need; the dialog scrolls.
    const synlig = hoejdeTil(bredde);
    const hoejde = side.traening.heleHistorikkensHoejde(laerred.getContext('2d', { alpha: false }), tekst, bredde,
      synlig);
    const ctx = forberedLaerred(laerred, bredde, hoejde);
    side.traening.tegnHeleHistorikken(ctx, tekst, bredde, synlig);
  }

  function vis() {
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
    side.traening.tegnHistorik(ctx, hent(), bredde, hoejde);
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
  // read, and the spreadsheet.
  const gemDialog = $('GemHistorik');
  function gemFil() {
    visModal(gemDialog);
    $('GemHistorik-jsonl').focus();
  }
  $('GemHistorik-jsonl').addEventListener('click', () => {
    gemDialog.close();
    const h = hent();
    const s = modul.historikStatus(h);
    if (s.fejl) {
      visBesked('Fejl', `Historikken kan ikke læses: ${s.fejl}`);
      return;
    }
    hentNed('min-historik.jsonl', new TextEncoder().encode(h || `${modul.historikHovedlinje()}\n`));
  });
  $('GemHistorik-csv').addEventListener('click', () => {
    gemDialog.close();
    hentNed('min-historik.csv', modul.historikRegneark(hent()));
  });
  $('GemHistorik-annuller').addEventListener('click', () => gemDialog.close());

  // "Indlæs historik…": a history file merged into the student's own.
  const vaelger = $('IndlaesHistorik');
  vaelger.addEventListener('change', async () => {
    const fil = vaelger.files[0];
    vaelger.value = '';
    if (!fil) return;
    let ny;
    try {
      ny = await fil.text();
    } catch {
      await visBesked('Fejl', `Intet er indlæst: ${fil.name} kunne ikke læses.`);
      return;
    }
    const u = modul.fletHistorik(hent(), ny);
    if (u.udfald !== 'ok') {
      await visBesked('Fejl', u.tekst);
      return;
    }
    await gem(u.tekst);
    await visBesked('Indlæs historik', u.antal === 1 ? '1 træning er lagt til din historik.'
      : `${u.antal} træninger er lagt til din historik.`);
  });

  // "Øv mine svage sider": what the history shows as weak, and the choice
  // between a training under it and a round without points.
  async function oevSvageSider() {
    const h = hent();
    const spoergsmaal = side.traening.svageSider(h);
    // The question is read, and the answer chosen, in no time of the training.
    side.traening.ventendeVindue(true);
    let svar;
    try {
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
    side.traening.svageSiderSvar(h, svar);
  }

  async function slet() {
    const ja = await spoerg('Slet min historik',
      'Vil du slette hele din historik? Alle dine gemte træninger forsvinder fra denne browser.',
      'Slet', 'Annuller');
    if (ja) await gem('');
  }

  return {
    vis,
    gemFil,
    indlaes: () => vaelger.click(),
    oevSvageSider,
    slet,
    // The main window's view hands each ended training here, through the core.
    visning: {
      hentHistorik: hent,
      gemHistorik: gem,
      historikFejl: async (grund) => {
        await naarFri();
        await visBesked('Fejl', `Træningen kunne ikke gemmes i din historik: ${grund}`);
      },
    },
  };
}
