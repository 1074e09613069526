// Renders one page in an installed browser, headless. The same code drives both engines:
// Chromium over the DevTools protocol, Firefox over WebDriver BiDi, so the window, the loading
// and the reading are the same and only the engine differs.
//
//   node render-page.mjs --engine chromium|firefox --program PATH --profile FOLDER
//                        --width PX --height PX --timeout SECONDS [--screenshot FILE] URL
//
// An instrumented page's layout, which its own script wrote: prints '<pre id="korvo-layout">'
// LINES '</pre>' on standard output (publish/BrowserDump.h reads it). With --screenshot: draws the
// window into the PNG file FILE and prints nothing. Exits 0; on failure writes the reason on
// standard error and exits 1.

import childProcess from 'node:child_process';

// Puppeteer starts the browser as the leader of a process group of its own. Kept in the
// driver's group instead, it ends with the group that whoever runs the driver ends, also when
// the driver itself is killed.
const spawn = childProcess.spawn;
childProcess.spawn = (command, args, options) => spawn(command, args, {...options, detached: false});

const {default: puppeteer} = await import('puppeteer-core');

function readArguments(argv) {
  const options = {};
  const names = ['engine', 'program', 'profile', 'width', 'height', 'timeout'];
  const optionalNames = ['screenshot'];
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

// The pictures the browser could not load, one line each after the layout, "missing-picture"
// and the src as the page wrote it, URI-encoded: verify names them as the cause of their cells.
// The list is the result of an evaluation, never read back from the page's document.
async function missingPictures(page) {
  const sources = await page.evaluate(() => Array.from(document.images)
      .filter(image => !image.complete || image.naturalWidth === 0)
      .map(image => image.getAttribute('src') ?? ''));
  return sources.map(source => `missing-picture ${encodeURIComponent(source)}\n`).join('');
}

async function render(options) {
  const width = Number(options.width), height = Number(options.height);
  const firefox = options.engine === 'firefox';
  const browser = await puppeteer.launch({
    browser: options.engine === 'firefox' ? 'firefox' : 'chrome',
    executablePath: options.program,
    headless: true,
    userDataDir: options.profile,
    args: firefox ? [] : chromiumArguments,
    extraPrefsFirefox: firefox ? firefoxPreferences : undefined,
    defaultViewport: {width, height},
    timeout: Number(options.timeout) * 1000,
    protocolTimeout: Number(options.timeout) * 1000,
  });
  try {
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    await page.setViewport({width, height});
    await page.goto(options.url, {waitUntil: 'load', timeout: Number(options.timeout) * 1000});
    if (options.screenshot !== undefined) {
      await page.screenshot({path: options.screenshot, type: 'png'});
      return '';
    }
    const layout = await page.waitForSelector('#korvo-layout', {timeout: 10000})
        .then(element => element.evaluate(pre => pre.textContent))
        .catch(() => null);
    if (layout === null) return '<html></html>\n';
    return `<pre id="korvo-layout">${layout}</pre>\n` + await missingPictures(page);
  } finally {
    await browser.close();
  }
}

try {
  const options = readArguments(process.argv.slice(2));
  // The caller's time limit ends the whole process group; this one ends the run first, so that
  // the reason can be said.
  const timer = setTimeout(() => {
    process.stderr.write(`the page did not load within ${options.timeout} s\n`);
    process.exit(1);
  }, Number(options.timeout) * 1000);
  process.stdout.write(await render(options));
  clearTimeout(timer);
} catch (error) {
  process.stderr.write(`${error.message ?? error}\n`);
  process.exit(1);
}
