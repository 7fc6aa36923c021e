#!/usr/bin/env python3
"""The web edition's figures in headless Chromium: the whole transfer of a first visit (gzip, as served), the first frame after the load event, the tab's idle CPU at the main menu, and the curtain's pace beside the emulated clock. Prints Markdown rows as in BENCHMARKS.md."""
import os
import statistics
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, 'tests', 'web'))
sys.path.insert(0, os.path.join(ROOT, 'web'))

import devtools  # noqa: E402
import serve  # noqa: E402

VISITS = 3
IDLE_SECONDS = 10
# The curtain follows the title's pause of a second: the first quiet stretch
# this long in the frames drawn; it ends at the next stretch this long.
TITLE_PAUSE_MS = 500
CURTAIN_END_GAP_MS = 100


def wait_until(browser, expression, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = browser.evaluate(expression)
            if value:
                return value
        except RuntimeError:
            pass
        time.sleep(0.02)
    raise RuntimeError(f'timed out waiting for {expression}')


def visit(browser, url):
    """One first visit: bytes over the wire, first frame after load, the curtain's frames."""
    browser.call('Network.enable')
    browser.call('Network.setCacheDisabled', cacheDisabled=True)
    browser.call('Page.navigate', url='about:blank')
    browser.events.clear()
    browser.call('Page.navigate', url=url)
    # The curtain has been drawn once frames stop for a while after the pause.
    wait_until(browser, 'typeof Module !== "undefined" && Module.taravelle.stats.frames.length > 5')
    time.sleep(2.5)
    frames = browser.evaluate('Module.taravelle.stats.frames')
    first = browser.evaluate(
        'Module.taravelle.stats.firstFrameMs - '
        'performance.getEntriesByType("navigation")[0].loadEventEnd')
    browser.call('Network.disable')
    transfer = sum(e['params']['encodedDataLength'] for e in browser.events
                   if e['method'] == 'Network.loadingFinished')
    return transfer, first, frames


def curtain_pace(frames):
    """(real ms, emulated ms) from the curtain's first frame to its last."""
    start = None
    for i in range(1, len(frames)):
        if frames[i][0] - frames[i - 1][0] >= TITLE_PAUSE_MS:
            start = i
            break
    if start is None:
        raise RuntimeError('no title pause among the frames drawn')
    end = start
    while end + 1 < len(frames) and frames[end + 1][0] - frames[end][0] < CURTAIN_END_GAP_MS:
        end += 1
    return frames[end][0] - frames[start][0], frames[end][1] - frames[start][1], end - start + 1


def process_tree_ticks(root):
    """User and system clock ticks of `root` and every process below it."""
    children = {}
    ticks = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
        ticks[int(entry)] = int(fields[11]) + int(fields[12])
    total, pending = 0, [root]
    while pending:
        pid = pending.pop()
        total += ticks.get(pid, 0)
        pending.extend(children.get(pid, []))
    return total


def idle_cpu(browser):
    """The share of the page's main thread busy over IDLE_SECONDS at the main menu, and of
    one core used by every Chromium process meanwhile."""
    browser.call('Performance.enable')

    def task_seconds():
        metrics = browser.call('Performance.getMetrics')['metrics']
        return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')

    tick = os.sysconf('SC_CLK_TCK')
    before, ticks, started = task_seconds(), process_tree_ticks(browser.process.pid), time.monotonic()
    time.sleep(IDLE_SECONDS)
    busy = task_seconds() - before
    all_busy = (process_tree_ticks(browser.process.pid) - ticks) / tick
    elapsed = time.monotonic() - started
    browser.call('Performance.disable')
    return 100.0 * busy / elapsed, 100.0 * all_busy / elapsed


def row(measure, value, target='', met='', note=''):
    print(f'| {measure} | {value} | {target} | {met} | {note} |')


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web', 'site')
    server = serve.make_server(site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f'http://127.0.0.1:{server.server_address[1]}/'
    browser = devtools.Browser()
    try:
        visits = [visit(browser, url) for _ in range(VISITS)]
        idle = idle_cpu(browser)
    finally:
        browser.close()
        server.shutdown()

    transfer = statistics.median(v[0] for v in visits)
    files = sorted(os.listdir(site))
    row('web, whole transfer of a first visit (gzip)', f'{transfer / 1024:.0f} KB', '<= 300 KB',
        'yes' if transfer <= 300 * 1024 else 'NO',
        f'headers included; {", ".join(files)}')
    first = statistics.median(v[1] for v in visits)
    row(f'web, load event to the first frame (median of {VISITS})', f'{first:.0f} ms', '<= 300 ms',
        'yes' if first <= 300 else 'NO', 'negative: drawn before the load event')
    tab, everything = idle
    row(f'web, idle CPU of the tab at the main menu, {IDLE_SECONDS} s', f'{tab:.2f} %', '<= 1 %',
        'yes' if tab <= 1 else 'NO',
        f"the page's main thread (DevTools TaskDuration); all of headless Chromium: {everything:.1f} %")
    paces = [curtain_pace(v[2]) for v in visits]
    real, emulated, count = sorted(paces, key=lambda p: p[0] / p[1])[len(paces) // 2]
    ratio = real / emulated
    row(f'web, pace of the curtain (median of {VISITS})',
        f'{real:.1f} ms real / {emulated:.1f} ms emulated', 'within 10 %',
        'yes' if abs(ratio - 1) <= 0.1 else 'NO', f'ratio {ratio:.3f}; {count} frames')


if __name__ == '__main__':
    main()
