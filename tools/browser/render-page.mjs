// Renders one page in an installed browser, headless. The same code drives both engines:
// Chromium over the DevTools protocol, Firefox over WebDriver BiDi, so the window, the loading
// and the measuring are the same and only the engine differs.
//
//   node render-page.mjs --engine chromium|firefox --program PATH --profile FOLDER
//                        --temp FOLDER --width PX --height PX --timeout SECONDS
//                        [--probes FILE | --screenshot FILE] URL
//
// Without --screenshot: once the page has loaded, measures every table cell's box and prints the
// layout on standard output, a line "layout", the measurements (publish/BrowserDump.h reads
// them), and a line "end". With --probes, the measurements end with the experiments on the cells
// the file names (see measure below), made on the same page in the same browser. With --screenshot: draws the window into the PNG file FILE and prints
// nothing. The browser keeps its temporary files in the --temp folder, which the caller removes.
// Exits 0; on failure writes the reason on standard error and exits 1.
//
// The page cannot fake the measurement: the measuring script runs in a world of its own (a new
// isolated world in Chromium, a sandbox in Firefox) under a random name, where the page's
// scripts cannot reach its variables or replace the DOM functions it calls, and its result comes
// back as the evaluation's value, never through the document.

import childProcess from 'node:child_process';
import {randomUUID} from 'node:crypto';
import fs from 'node:fs';

// Puppeteer starts the browser as the leader of a process group of its own. Kept in the
// driver's group instead, it ends with the group that whoever runs the driver ends, also when
// the driver itself is killed.
const spawn = childProcess.spawn;
childProcess.spawn = (command, args, options) => spawn(command, args, {...options, detached: false});

const {default: puppeteer} = await import('puppeteer-core');

// The probes file: one cell a line, "PATH WIDTH HEIGHT", its designed size.
function readProbes(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter(line => line !== '').map(line => {
    const [path, width, height] = line.split(' ');
    return [path, Number(width), Number(height)];
  });
}

function readArguments(argv) {
  const options = {};
  const names = ['engine', 'program', 'profile', 'temp', 'width', 'height', 'timeout'];
  const optionalNames = ['screenshot', 'probes'];
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i].startsWith('--') ? argv[i].slice(2) : null;
    if (name !== null && [...names, ...optionalNames].includes(name) && i + 1 < argv.length) {
      options[name] = argv[++i];
    } else if (options.url === undefined && name === null) {
      options.url = argv[i];
    } else {
      throw new Error(`unexpected argument "${argv[i]}"`);
    }
  }
  for (const name of [...names, 'url'])
    if (options[name] === undefined) throw new Error(`missing --${name}`);
  if (!['chromium', 'firefox'].includes(options.engine))
    throw new Error(`unknown engine "${options.engine}"`);
  return options;
}

// Nothing that reaches out to the network: the layout depends on the page alone. Hidden
// scrollbars keep a long page from narrowing the viewport, which would move a centred page.
const chromiumArguments = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--hide-scrollbars',
];

// Firefox: no scrollbars that take room, nothing fetched in the background.
const firefoxPreferences = {
  'layout.testing.overlay-scrollbars.always-visible': false,
  'widget.gtk.overlay-scrollbars.enabled': true,
  'ui.useOverlayScrollbars': 1,
  'network.proxy.type': 0,
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
};

// Measures the loaded page; evaluated in the measuring world with the probes (see --probes), it
// returns the layout's lines as one string, or "error: ..." when the page's document cannot be
// measured. Tables are numbered within the cell (or the body) that holds them, rows and cells by
// the browser's own indexes, which count exactly the tr and td elements the generator wrote. A
// td's content extent is the union of the boxes of what it holds; an empty inline (a font tag
// around nothing) has no width and counts as nothing. The page table's natural width is its
// width as max-content, measured last and undone at once.
//
// Then the experiments: each probed cell whose content is larger than its designed size gets,
// for a moment, a block of exactly that size in place of its content, and every cell whose box
// changed is written under "experiment PATH"; the content is put back before the next one.
function measure(probes) {
  try {
    const order = new Map(), counts = new Map();
    const outerCell = element => {
      const parent = element.parentElement;
      return parent ? parent.closest('td') : null;
    };
    const tables = document.getElementsByTagName('table');
    for (const table of tables) {
      const key = outerCell(table) || document;
      const n = counts.get(key) || 0;
      counts.set(key, n + 1);
      order.set(table, n);
    }
    const path = td => {
      const steps = [];
      for (let cell = td; cell; ) {
        const row = cell.parentElement, table = cell.closest('table');
        if (!table || !row || row.tagName !== 'TR') return '';
        steps.unshift(order.get(table) + '.' + row.rowIndex + '.' + cell.cellIndex);
        cell = outerCell(table);
      }
      return steps.join('/');
    };
    if (!document.body) return 'error: the page has no body';
    const cells = [];
    for (const td of document.getElementsByTagName('td')) {
      const p = path(td);
      if (p) cells.push({td, path: p});
    }
    const cellLines = () => cells.map(({td, path}) => {
      const box = td.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(td);
      const content = range.getBoundingClientRect();
      const height = content.width > 0 ? content.height : 0;
      return ['td', path, box.left + window.scrollX, box.top + window.scrollY, box.width,
              box.height, content.width, height].join(' ');
    });
    const body = getComputedStyle(document.body);
    const base = cellLines();
    const lines = ['viewport ' + document.documentElement.clientWidth,
                   'margin ' + parseFloat(body.marginLeft) + ' ' + parseFloat(body.marginTop),
                   ...base];
    for (const page of tables) {
      if (outerCell(page)) continue;
      const frame = page.getBoundingClientRect(), width = page.style.width;
      page.style.width = 'max-content';
      const natural = page.getBoundingClientRect().width;
      page.style.width = width;
      lines.push(['page', frame.left + window.scrollX, frame.top + window.scrollY, frame.width,
                  frame.height, natural].join(' '));
      break;
    }
    // The pictures the browser could not load, as the page wrote their src, URI-encoded:
    // verify names them as the cause of their cells. An image without a src (no picture
    // chosen) has nothing to load.
    for (const image of document.images) {
      const source = image.getAttribute('src');
      if (source && (!image.complete || image.naturalWidth === 0))
        lines.push('missing-picture ' + encodeURIComponent(source));
    }
    if (probes === null) return lines.join('\n');
    lines.push('experiments');
    const byPath = new Map(cells.map((cell, i) => [cell.path, i]));
    const tolerance = 1 / 128;
    for (const [probePath, width, height] of probes) {
      const i = byPath.get(probePath);
      if (i === undefined) continue;
      const fields = base[i].split(' ');
      if (Number(fields[6]) - width < tolerance && Number(fields[7]) - height < tolerance) continue;
      const td = cells[i].td;
      const content = [...td.childNodes];
      const stand = document.createElement('div');
      stand.style.cssText = `display:block;margin:0;padding:0;border:0;width:${width}px;` +
                            `height:${height}px`;
      td.replaceChildren(stand);
      const moved = cellLines().filter((line, j) => line !== base[j]);
      td.replaceChildren(...content);
      lines.push('experiment ' + probePath, ...moved);
    }
    return lines.join('\n');
  } catch (error) {
    return 'error: ' + error;
  }
}

// Evaluates expression, which returns a string, in a new world of the page's main frame named
// worldName: the page shares the document with it but none of its script objects.
async function evaluateInOwnWorld(page, firefox, expression, worldName) {
  if (firefox) {
    const realm = page.mainFrame().browsingContext.createWindowRealm(worldName);
    const response = await realm.evaluate(expression, true, {resultOwnership: 'none'});
    if (response?.type !== 'success' || response.result?.type !== 'string')
      throw new Error('the measuring script returned no text');
    return response.result.value;
  }
  const session = await page.createCDPSession();
  try {
    const {frameTree} = await session.send('Page.getFrameTree');
    const {executionContextId} = await session.send('Page.createIsolatedWorld', {
      frameId: frameTree.frame.id,
      worldName,
      grantUniveralAccess: false,
    });
    const {result, exceptionDetails} = await session.send('Runtime.evaluate', {
      expression,
      contextId: executionContextId,
      returnByValue: true,
    });
    if (exceptionDetails !== undefined || typeof result.value !== 'string')
      throw new Error('the measuring script returned no text');
    return result.value;
  } finally {
    await session.detach().catch(() => {});
  }
}

// What the page did that keeps it from being measured as published: a dialog it opened (which
// holds up its loading until answered) or a load of another document in its window. The first
// such event is kept; the run then ends with it as the reason.
class PageEvents {
  constructor(page, url) {
    this.reason = null;
    this.started = Date.now();
    this.loaded = false;
    this.failed = new Promise(resolve => (this.fail = resolve));
    this.pending = new Set();
    page.on('dialog', dialog => {
      const text = dialog.message().replace(/\s+/g, ' ').slice(0, 200);
      this.stop(`the page opened a dialog (${dialog.type()} "${text}"); a published page ` +
                'must show itself without one');
      dialog.dismiss().catch(() => {});
    });
    page.on('framenavigated', frame => {
      if (frame !== page.mainFrame()) return;
      const to = frame.url();
      if (withoutFragment(to) !== withoutFragment(url) && to !== 'about:blank')
        this.stop(`the page navigated away to ${to}; it was not measured`);
    });
    page.on('request', request => this.pending.add(request.url()));
    page.on('requestfinished', request => this.pending.delete(request.url()));
    page.on('requestfailed', request => this.pending.delete(request.url()));
  }
  stop(reason) {
    if (this.reason !== null) return;
    this.reason = reason;
    this.fail(new Error(reason));
  }
  // Why the run did not end in time: for a page that did not load, the files still awaited,
  // else a script that keeps the page busy, and the time it had, which is what the browser's
  // start left of the time limit.
  notLoaded(seconds) {
    if (this.loaded)
      return `the page loaded but was not measured within the ${seconds} s the run may take`;
    const waiting = [...this.pending].filter(url => url !== '');
    const cause = waiting.length > 0
        ? `still waiting for ${waiting.slice(0, 3).join(', ')}` +
              (waiting.length > 3 ? ` and ${waiting.length - 3} more` : '')
        : 'a script of the page keeps it busy';
    const loading = Math.round((Date.now() - this.started) / 1000);
    return `the page did not finish loading: ${cause} (it had ${loading} s of the ${seconds} s ` +
           'the run may take)';
  }
  // Runs step; the first event of the page ends it with its reason instead.
  async guard(step) {
    const result = await Promise.race([step(), this.failed.then(error => Promise.reject(error))]);
    if (this.reason !== null) throw new Error(this.reason);
    return result;
  }
}

function withoutFragment(url) {
  const at = url.indexOf('#');
  return at < 0 ? url : url.slice(0, at);
}

async function render(options, state) {
  const width = Number(options.width), height = Number(options.height);
  const timeout = Number(options.timeout) * 1000;
  const firefox = options.engine === 'firefox';
  const browser = await puppeteer.launch({
    browser: firefox ? 'firefox' : 'chrome',
    executablePath: options.program,
    headless: true,
    userDataDir: options.profile,
    args: firefox ? [] : chromiumArguments,
    extraPrefsFirefox: firefox ? firefoxPreferences : undefined,
    defaultViewport: {width, height},
    // Whatever the browser writes in the temporary folder goes with the caller's folder, also
    // when the run is ended before the browser could clean up.
    env: {...process.env, TMPDIR: options.temp},
    timeout,
    protocolTimeout: timeout,
  });
  state.browser = browser;
  try {
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    await page.setViewport({width, height});
    const events = new PageEvents(page, options.url);
    state.events = events;
    await events.guard(() => page.goto(options.url, {waitUntil: 'load', timeout}));
    events.loaded = true;
    if (options.screenshot !== undefined) {
      await events.guard(() => page.screenshot({path: options.screenshot, type: 'png'}));
      return '';
    }
    const probes = options.probes === undefined ? null : readProbes(options.probes);
    const layout = await events.guard(
        () => evaluateInOwnWorld(page, firefox, `(${measure})(${JSON.stringify(probes)})`,
                                 `measure-${randomUUID()}`));
    if (layout.startsWith('error: ')) throw new Error(`the page was not measured (${layout.slice(7)})`);
    return `layout\n${layout}\nend\n`;
  } finally {
    await browser.close().catch(() => {});
  }
}

const state = {};
try {
  const options = readArguments(process.argv.slice(2));
  state.timeout = options.timeout;
  // The caller's time limit ends the whole process group; this one ends the run first, so that
  // the reason can be said.
  const timer = setTimeout(() => {
    process.stderr.write(state.events
        ? `${state.events.notLoaded(options.timeout)}\n`
        : `the browser did not start within ${options.timeout} s\n`);
    state.browser?.process()?.kill('SIGKILL');
    process.exit(1);
  }, Number(options.timeout) * 1000);
  process.stdout.write(await render(options, state));
  clearTimeout(timer);
} catch (error) {
  // A page event ends the run with its own words; a step that ran out of time was held up by
  // the page.
  const timedOut = error?.name === 'TimeoutError' && state.events !== undefined;
  const message = state.events?.reason ??
      (timedOut ? state.events.notLoaded(state.timeout) : `${error.message ?? error}`);
  process.stderr.write(`${message}\n`);
  process.exit(1);
}
