"""The web edition in headless Chromium: the real site served on 127.0.0.1, driven with real key events and touch taps, its canvas compared with the pixel renderer's screenshots of the same screens."""
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', 'web'))

import devtools  # noqa: E402
import png_pixels  # noqa: E402
import serve  # noqa: E402

# Given by CTest: the two sites the web preset builds, the screenshots tool
# and the issue's data files.
SITE = os.environ.get('TARAVELLE_SITE', '')
SITE_WITHOUT_TARV2 = os.environ.get('TARAVELLE_SITE_WITHOUT_TARV2', '')
SCREENSHOTS = os.environ.get('TARAVELLE_SCREENSHOTS', '')
ISSUE = os.environ.get('TARAVELLE_ISSUE', '')

# A screen is given this long to appear (the title pause, the curtain and
# the slide take a second or two of emulated time; the machine is shared).
SCREEN_TIMEOUT = 20

# The page's canvas as a CRC-32 of its RGBA bytes, the same sum as zlib.crc32.
CANVAS_CRC = '''(() => {
  const table = window.crcTable || (window.crcTable = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })());
  const canvas = document.getElementById('screen');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let crc = 0xFFFFFFFF;
  for (let i = 0; i < data.length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >>> 8);
  return (crc ^ 0xFFFFFFFF) >>> 0;
})()'''

# The page as the browser reports it when hidden (another tab in front) or shown.
SET_HIDDEN = '''(() => {
  Object.defineProperty(document, 'hidden', {value: %s, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
})()'''

KEYS = {
    'Up': {'key': 'ArrowUp', 'code': 'ArrowUp', 'windowsVirtualKeyCode': 38},
    'Down': {'key': 'ArrowDown', 'code': 'ArrowDown', 'windowsVirtualKeyCode': 40},
    'Enter': {'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'},
    'Esc': {'key': 'Escape', 'code': 'Escape', 'windowsVirtualKeyCode': 27},
}
TOUCH_BUTTONS = {'Up': 'up', 'Down': 'down', 'Enter': 'enter', 'Esc': 'esc'}


class Site:
    """A folder of static files served on 127.0.0.1 for as long as the object lives."""

    def __init__(self, folder):
        self.server = serve.make_server(folder)
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}/'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Screens:
    """The screenshot tool's pictures of every page, drawn at test time from the same data files."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='taravelle-screens-')
        subprocess.run([SCREENSHOTS, '--issue', ISSUE, self.folder], check=True,
                       stdout=subprocess.DEVNULL)
        self.names = sorted(os.listdir(self.folder))
        self.decoded = {}

    def named(self, part):
        """The file whose name (without its number) is `part`."""
        for name in self.names:
            if name.split('-', 1)[1] == part + '.png':
                return name
        raise KeyError(f'no screenshot named {part}: {self.names}')

    def numbered(self, number):
        """The screenshots of page `number` (an article and its end, interview pages)."""
        return [n for n in self.names if n.startswith(f'{number:02d}-')]

    def crc(self, name):
        if name not in self.decoded:
            with open(os.path.join(self.folder, name), 'rb') as f:
                width, height, rgba = png_pixels.decode(f.read())
            self.decoded[name] = (width, height, zlib.crc32(rgba))
        return self.decoded[name][2]


class Reader:
    """The reader's page in the browser, with keys or touch buttons."""

    def __init__(self, browser, screens, touch=False):
        self.browser = browser
        self.screens = screens
        self.touch = touch

    def open(self, url):
        if self.touch:
            self.browser.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=1)
        else:
            self.browser.call('Emulation.setTouchEmulationEnabled', enabled=False)
        self.browser.call('Page.navigate', url=url)

    def canvas_crc(self):
        return self.browser.evaluate(CANVAS_CRC)

    def wait_for(self, name, timeout=SCREEN_TIMEOUT):
        """Waits until the canvas shows the screenshot `name`, pixel for pixel."""
        expected = self.screens.crc(name)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.canvas_crc() == expected:
                    return
            except RuntimeError:
                pass  # the page is still loading
            time.sleep(0.03)
        raise AssertionError(f'the canvas never showed {name}')

    def wait_until_still(self, quiet=0.4, timeout=SCREEN_TIMEOUT):
        """Waits until the canvas has not changed for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            crc = self.canvas_crc()
            if crc != last:
                last, since = crc, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return crc
            time.sleep(0.03)
        raise AssertionError('the canvas never stood still')

    def press(self, key, times=1):
        for _ in range(times):
            if self.touch:
                self._tap(TOUCH_BUTTONS[key])
            else:
                self.browser.call('Input.dispatchKeyEvent', type='keyDown', **KEYS[key])
                self.browser.call('Input.dispatchKeyEvent', type='keyUp', **KEYS[key])

    def _tap(self, button):
        box = self.browser.evaluate(
            f"(() => {{ const r = document.querySelector('#touch [data-key={button}]')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2, r.width]; })()")
        if box[2] <= 0:
            raise AssertionError(f'the {button} touch button is not shown')
        point = {'x': box[0], 'y': box[1]}
        self.browser.call('Input.dispatchTouchEvent', type='touchStart', touchPoints=[point])
        self.browser.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def state(self):
        return self.browser.evaluate('document.body.dataset.state')


def journey(test, reader, screens):
    """Title, main menu, each pop-up, an article scrolled, an art page, the interview's pages, Exit."""
    reader.wait_for(screens.named('title'))
    reader.wait_for(screens.named('main-menu'))

    # The first pop-up and its first article, scrolled to its end and back.
    reader.press('Enter')
    first_menu = screens.names[2]
    reader.wait_for(first_menu)
    article, article_end = sorted(screens.numbered(4), key=lambda n: n.endswith('-end.png'))
    reader.press('Enter')
    reader.wait_for(article)
    deadline = time.monotonic() + SCREEN_TIMEOUT
    while reader.canvas_crc() != screens.crc(article_end):
        test.assertLess(time.monotonic(), deadline, f'the article never reached {article_end}')
        reader.press('Down', 5)
        reader.wait_until_still(quiet=0.2)
    reader.press('Esc')
    reader.wait_for(first_menu)
    reader.press('Esc')
    reader.wait_for(screens.named('main-menu'))

    reader.press('Down')
    reader.press('Enter')
    reader.wait_for(screens.named('reviews-menu'))
    reader.press('Esc')
    reader.wait_until_still()

    reader.press('Down')
    reader.press('Enter')
    reader.wait_for(screens.named('top-5-menu'))
    art = screens.names[screens.names.index(screens.named('top-5-menu')) + 1]
    reader.press('Enter')
    reader.wait_for(art)
    reader.press('Enter')
    reader.wait_for(screens.named('top-5-menu'))
    reader.press('Esc')
    reader.wait_until_still()

    reader.press('Down')
    reader.press('Enter')
    interview = [n for n in screens.names if n.split('-', 1)[1].startswith('interview-')]
    test.assertGreater(len(interview), 1)
    for page in interview:
        reader.wait_for(page)
        reader.press('Enter')
    reader.wait_until_still()

    reader.press('Esc')
    reader.wait_for(screens.named('closing'))
    deadline = time.monotonic() + SCREEN_TIMEOUT
    while reader.state() != 'ended':
        test.assertLess(time.monotonic(), deadline, 'the page never showed its end')
        time.sleep(0.05)
    test.assertTrue(reader.browser.evaluate("!document.getElementById('end').hidden"))


class WebEditionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for name, value in [('TARAVELLE_SITE', SITE), ('TARAVELLE_SCREENSHOTS', SCREENSHOTS),
                            ('TARAVELLE_ISSUE', ISSUE)]:
            if not value:
                raise RuntimeError(f'{name} is not set')
        if not os.path.exists(os.path.join(SITE, 'taravelle.wasm')):
            raise RuntimeError(f'no site in {SITE}: build the web preset first '
                               '(cmake --preset web && cmake --build --preset web)')
        cls.screens = Screens()
        cls.browser = devtools.Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.site = Site(SITE)
        self.addCleanup(self.site.close)

    def test_keyboard_journey_shows_every_screen_as_the_renderer_draws_it(self):
        reader = Reader(self.browser, self.screens)
        reader.open(self.site.url)
        journey(self, reader, self.screens)
        # Read again: the reader starts over from its title.
        self.browser.evaluate("document.getElementById('read-again').click()")
        reader.wait_for(self.screens.named('title'))
        reader.wait_for(self.screens.named('main-menu'))

    def test_touch_buttons_drive_the_same_journey(self):
        reader = Reader(self.browser, self.screens, touch=True)
        reader.open(self.site.url)
        journey(self, reader, self.screens)

    def test_site_served_from_a_subfolder_loads_nothing_from_elsewhere(self):
        with tempfile.TemporaryDirectory() as root:
            os.symlink(SITE, os.path.join(root, 'issue2'))
            site = Site(root)
            self.addCleanup(site.close)
            self.browser.call('Network.enable')
            self.browser.events.clear()
            reader = Reader(self.browser, self.screens)
            reader.open(site.url + 'issue2/')
            reader.wait_for(self.screens.named('main-menu'))
            requested = [e['params']['request']['url'] for e in self.browser.events
                         if e['method'] == 'Network.requestWillBeSent']
            self.browser.call('Network.disable')
        self.assertTrue(requested)
        for url in requested:
            self.assertTrue(url.startswith(site.url + 'issue2/'), url)

    def test_hidden_page_stops_the_emulated_clock(self):
        reader = Reader(self.browser, self.screens)
        reader.open(self.site.url)
        reader.wait_for(self.screens.named('title'))
        # Hidden for three times the title's pause of a second: the title
        # stays, and the reader goes on from where it stood once shown.
        self.browser.evaluate(SET_HIDDEN % 'true')
        time.sleep(3)
        self.assertEqual(reader.canvas_crc(), self.screens.crc(self.screens.named('title')))
        self.browser.evaluate(SET_HIDDEN % 'false')
        reader.wait_for(self.screens.named('main-menu'))
        frames = self.browser.evaluate('Module.taravelle.stats.frames')
        pause = max(frames[i][1] - frames[i - 1][1] for i in range(1, len(frames)))
        self.assertLess(pause, 1500, 'the emulated clock ran on while the page was hidden')

    def test_missing_data_file_shows_the_readers_fatal_report(self):
        site = Site(SITE_WITHOUT_TARV2)
        self.addCleanup(site.close)
        reader = Reader(self.browser, self.screens)
        reader.open(site.url)
        reader.wait_for(self.screens.named('main-menu'))
        reader.press('Down', 2)
        reader.press('Enter')
        reader.wait_for(self.screens.named('top-5-menu'))
        reader.press('Enter')
        deadline = time.monotonic() + SCREEN_TIMEOUT
        while self.browser.evaluate('document.body.dataset.fatal || ""') == '':
            self.assertLess(time.monotonic(), deadline, 'no fatal error was reported')
            reader.press('Enter')  # the report's "Hit any key"
            time.sleep(0.2)
        self.assertEqual(self.browser.evaluate('document.body.dataset.fatal'), 'File not found')
        shown = reader.canvas_crc()
        self.assertNotIn(shown, [self.screens.crc(n) for n in self.screens.names])
        self.assertNotEqual(shown, zlib.crc32(b'\0\0\0\xff' * 720 * 400), 'a blank page')
        self.assertEqual(reader.state(), 'ended')


if __name__ == '__main__':
    unittest.main(verbosity=2)
