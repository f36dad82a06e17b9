#!/usr/bin/python3
"""The lesson's web page in a real browser: Debian's chromium, headless, driven through
chromium-driver by Selenium. Each case exports what it needs with the real exporter into a folder
of its own and opens the page from file://, as a learner who double-clicks it does.

    lesson_page.py EXPORTER NODE_MODULES CASE [BREAK]

CASE is one of the functions named in CASES below. The click scripts are read from
tests/practice-scripts.txt, the same table the window's practice is held to. BREAK, one of
BREAKS below, spoils every exported page so that the case can be seen failing against it.
"""

import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HERE = Path(__file__).resolve().parent
EXPORTER, NODE_MODULES, CASE = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
BREAK = sys.argv[4] if len(sys.argv) > 4 else None
SCRATCH = Path(tempfile.mkdtemp(prefix="folvane-web-"))
PICTURE = (3, 2, 668, 533)  # the picture's place in the window's frames
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def export(lesson, output, *options):
    """The exporter's output for `lesson` in the scratch folder (made once per name)."""
    path = SCRATCH / output
    if not path.exists():
        environment = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8")
        subprocess.run([EXPORTER, "--quiet", *options, lesson, str(path) + ("/" if output.endswith("/") else "")],
                       check=True, env=environment)
        if BREAK and output.endswith(".html"):
            path.write_text(BREAKS[BREAK](path.read_text()))
    return path


def spoil_data(change):
    def spoil(html):
        start = html.index('id="lesson">') + len('id="lesson">')
        end = html.index("</script>", start)
        data = json.loads(html[start:end])
        change(data)
        return html[:start] + json.dumps(data).replace("<", "\\u003c") + html[end:]
    return spoil


def shift_frame(data):
    data["frames"][20][0] += 50


def shift_targets(data):
    for control in data["practice"]["controls"]:
        control["rect"][0] += 3


def shift_pointer(data):
    for frame in data["frames"]:
        if len(frame) > 2:
            frame[2][1] += 1


# Broken pages: a frame drawn 50 ms late, every target 3 px off, a fetched resource, the pointer
# drawn a pixel off, a clock that counts browser frames (a hidden tab falls behind), a picture
# smoothed when it is enlarged, Shift+F10 on a control of the slide ignored, buttons without names.
BREAKS = {
    "no-menu-key": lambda html: html.replace('if (onControl) controlClick(focused, "right");', ""),
    "unnamed-buttons": lambda html: html.replace("$(id).textContent = texts[id];", ""),
    "smoothed": lambda html: html.replace("image-rendering: pixelated; image-rendering: crisp-edges;", ""),
    "frame-clock": lambda html: html.replace("Math.max(0, now - lastTick)", "Math.min(17, Math.max(0, now - lastTick))"),
    "late-frame": spoil_data(shift_frame),
    "target-off": spoil_data(shift_targets),
    "fetch": lambda html: html.replace("</main>", '<img src="http://127.0.0.1:9/x.png" alt=""></main>'),
    "pointer-off": spoil_data(shift_pointer),
}


def timing(folder):
    """The PNG folder's frames: (start, duration, file), from its timing.txt."""
    rows = []
    for line in (folder / "timing.txt").read_text().splitlines():
        if not line.startswith("#"):
            name, start, duration = line.split()
            rows.append((int(start), int(duration), folder / name))
    return rows


def frame_at(folder, ms):
    """The picture the PNG folder shows at `ms`: its frame cut to the window's picture."""
    rows = timing(folder)
    shown = [row for row in rows if row[0] <= ms][-1]
    x, y, w, h = PICTURE
    return Image.open(shown[2]).convert("RGB").crop((x, y, x + w, y + h))


def browser(javascript=True, pixel_ratio=1):
    """Headless chromium at a device pixel ratio, 1 unless told, with a fresh profile, logging
    every request."""
    profile = tempfile.mkdtemp(prefix="profile-", dir=SCRATCH)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--disable-default-apps", f"--force-device-scale-factor={pixel_ratio}", "--window-size=1200,900",
                     f"--user-data-dir={profile}"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    if not javascript:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    service = Service("/usr/bin/chromedriver", log_path=str(SCRATCH / "chromedriver.log"))
    return webdriver.Chrome(service=service, options=options)


def wait_for(driver, condition, what, timeout=30):
    try:
        return WebDriverWait(driver, timeout, poll_frequency=0.05).until(lambda d: condition(d))
    except TimeoutException:
        raise AssertionError(f"timed out waiting for {what}")


def state(driver):
    return driver.execute_script("return document.body.dataset.state || ''")


def open_page(driver, page, fragment=""):
    driver.get_log("performance")  # what the browser loaded before: its own pages
    driver.get(page.as_uri() + fragment)
    # A new fragment on the same page comes as an event after the navigation.
    wait_for(driver, lambda d: d.execute_script("return document.body.dataset.opened") == fragment,
             "the page to be ready")


def shown_picture(driver):
    element = driver.find_element(By.ID, "picture")
    return Image.open(io.BytesIO(element.screenshot_as_png)).convert("RGB")


def differences(a, b):
    if a.size != b.size:
        return f"size {a.size} against {b.size}"
    pa, pb = a.load(), b.load()
    wrong = [(x, y) for y in range(a.height) for x in range(a.width) if pa[x, y] != pb[x, y]]
    return f"{len(wrong)} pixels differ, first at {wrong[0]}" if wrong else ""


def lesson_data(driver):
    return json.loads(driver.execute_script("return document.getElementById('lesson').textContent"))


# --- Cases -------------------------------------------------------------------------------------

# Moments of the three lessons (seconds) whose picture the page shows exactly as the PNG folder:
# the first picture, the outline's blink, the hand pointer on its target, the caption's flash in
# its two colours, a step run over the tabs, and the last frame.
MOMENTS = [
    ("first picture", "essentials", 0),
    ("outline around the printer", "printer-properties", 0.95),
    ("hand pointer on the menu item", "printer-properties", 5.4),
    ("outline on the Sharing tab's slide", "printer-properties", 8.9),
    ("a step run over the tabs", "essentials", 13.55),
    ("caption's flash, red", "essentials", 29.6),
    ("caption's flash, between", "essentials", 30.1),
    ("a tab of Printing Preferences", "printing-preferences", 12.0),
    ("the last frame", "printing-preferences", 36.0),
]


def pixels(driver):
    for name, lesson, seconds in MOMENTS:
        page = export(lesson, lesson + ".html")
        folder = export(lesson, lesson + "/")
        open_page(driver, page, f"#t={seconds}")
        check(state(driver) in ("paused", "ended"), f"{name}: opened {state(driver)}, not paused")
        wrong = differences(shown_picture(driver), frame_at(folder, round(seconds * 1000)))
        check(not wrong, f"{name} (#t={seconds}): {wrong}")


# Printer Properties played through at real speed: every frame of timing.txt shown at the first
# browser frame at or after its start, on a clock that keeps real time; frozen for a while, as a
# hidden tab is, the page catches up when it runs again.
def timing_played(driver):
    page = export("printer-properties", "printer-properties.html")
    frames = timing(export("printer-properties", "printer-properties/"))
    open_page(driver, page)
    check(state(driver) == "waiting", "the page does not wait for Play")
    driver.find_element(By.ID, "playPause").click()
    lesson_time = "const d = window.lessonPage.drawn; return d.length ? d[d.length - 1][1] : 0"
    wait_for(driver, lambda d: d.execute_script(lesson_time) > 6000, "the lesson to play 6 s")
    # Another tab in front hides the page's.
    driver.execute_script("window.seen = []; document.addEventListener('visibilitychange', () => seen.push(document.visibilityState))")
    lesson_tab = driver.current_window_handle
    driver.switch_to.new_window("tab")
    time.sleep(1.5)  # hidden this long
    driver.close()
    driver.switch_to.window(lesson_tab)
    driver.execute_cdp_cmd("Page.bringToFront", {})
    wait_for(driver, lambda d: state(d) == "ended", "the lesson's end", timeout=60)
    check(driver.execute_script("return window.seen") == ["hidden", "visible"], "the page was not hidden meanwhile")
    drawn = driver.execute_script("return window.lessonPage.drawn")
    # Each entry: the frame drawn, the lesson's time at that browser frame and at the one before,
    # and the browser frame's own time.
    lesson_end = frames[-1][0]
    offsets = [entry[3] - entry[1] for entry in drawn if entry[1] < lesson_end]
    check(max(offsets) - min(offsets) < 1, f"the lesson's clock strays from real time by {max(offsets) - min(offsets):.1f} ms")
    for index, (start, _duration, name) in enumerate(frames[1:], 1):
        at = [entry for entry in drawn if entry[2] < start <= entry[1]]
        if not check(at, f"{name.name} ({start} ms): not drawn at the first browser frame after its start"):
            continue
        expected = max(i for i, row in enumerate(frames) if row[0] <= at[0][1])
        check(at[0][0] == expected, f"{name.name} ({start} ms): frame {at[0][0] + 1} drawn instead")
    check(drawn and drawn[-1][0] == len(frames) - 1 and drawn[-1][1] == lesson_end, "the lesson does not end on its last frame")


def read_scripts():
    """The click scripts: name, lesson, the actions at each ask, the result line."""
    scripts = []
    for line in (HERE.parent / "practice-scripts.txt").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, lesson, actions, result = (field.strip() for field in line.split("|"))
            scripts.append((name, lesson, [ask.split() for ask in actions.split(";")], result))
    return scripts


def point_for(control, action):
    """Where an action clicks, in picture points, and with which button."""
    x, y, w, h = control["rect"]
    right = control["click"] == "right"
    if action == "on":
        return x + w // 2, y + h // 2, right
    if action == "off":
        return (x + w + 20 if x + w + 20 < 668 else x - 20), y + h // 2, right
    if action == "other-button":
        return x + w // 2, y + h // 2, not right
    if action.startswith("at:"):
        px, py = action[3:].split(",")
        return int(px), int(py), right
    raise ValueError(action)


def click_picture(driver, x, y, right):
    picture = driver.find_element(By.ID, "picture")
    # Selenium offsets from the element's centre.
    actions = ActionChains(driver).move_to_element_with_offset(picture, x - 334 + 0.5, y - 266 + 0.5)
    (actions.context_click() if right else actions.click()).perform()


def start_practice(driver, page):
    open_page(driver, page, "#t=999")
    check(state(driver) == "ended", "the page opened at its end is not ended")
    ActionChains(driver).send_keys("t").perform()
    wait_for(driver, lambda d: state(d) in ("playing", "asking"), "the practice to start")


def result_line(driver):
    wait_for(driver, lambda d: state(d) == "ended", "the practice's end", timeout=120)
    return driver.find_element(By.ID, "ask").text


def asked(driver, index):
    return driver.execute_script("return document.body.dataset.ask") == str(index) and state(driver) == "asking"


def scripts(driver):
    for name, lesson, asks_actions, expected in read_scripts():
        page = export(lesson, lesson + ".html")
        start_practice(driver, page)
        data = lesson_data(driver)
        check(len(asks_actions) == len(data["practice"]["asks"]), f"{name}: the script has {len(asks_actions)} asks, the lesson {len(data['practice']['asks'])}")
        for index, actions in enumerate(asks_actions):
            control = data["practice"]["controls"][data["practice"]["asks"][index]["control"]]
            wait_for(driver, lambda d: asked(d, index), f"{name}: ask {index + 1}", timeout=60)
            for action in actions:
                if action == "show":
                    ActionChains(driver).send_keys("h").perform()
                    continue
                click_picture(driver, *point_for(control, action))
                # Taken: the ask goes on with the hint, or is over.
                wait_for(driver, lambda d: not asked(d, index)
                         or "hint" in d.find_element(By.ID, "ask").get_attribute("class"),
                         f"{name}: the click {action} at ask {index + 1} taken")
        line = result_line(driver)
        check(line.startswith(expected.rstrip(".") + "."), f"{name}: the page ends \"{line}\", the window \"{expected}\"")


# A whole practice by keyboard alone: Tab to the control the lesson asks for, then Enter or
# Shift+F10; the practice started with T.
def keyboard(driver):
    page = export("printer-properties", "printer-properties.html")
    start_practice(driver, page)
    data = lesson_data(driver)
    for index, ask in enumerate(data["practice"]["asks"]):
        control = data["practice"]["controls"][ask["control"]]
        wait_for(driver, lambda d: asked(d, index), f"ask {index + 1}", timeout=60)
        for _ in range(30):
            if driver.execute_script("return document.activeElement.getAttribute('aria-label')") == control["name"]:
                break
            ActionChains(driver).send_keys(Keys.TAB).perform()
        else:
            check(False, f"ask {index + 1}: Tab never reaches \"{control['name']}\"")
            return
        if control["click"] == "right":
            ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        else:
            ActionChains(driver).send_keys(Keys.ENTER).perform()
    line = result_line(driver)
    check(line.startswith("You did 4 of 4 steps by yourself."), f"the keyboard's practice ends \"{line}\"")


# The browser's log of requests holds the page alone, through a lesson's start, play and practice;
# a right click on the picture opens no menu of the browser's.
def requests(driver):
    page = export("essentials", "essentials.html")
    open_page(driver, page)
    driver.find_element(By.ID, "playPause").click()
    wait_for(driver, lambda d: d.execute_script("return window.lessonPage.drawn.length") > 5, "the lesson to play")
    driver.execute_script("window.menuShown = null; document.addEventListener('contextmenu', (e) => { window.menuShown = !e.defaultPrevented; });")
    click_picture(driver, 300, 300, True)
    wait_for(driver, lambda d: d.execute_script("return window.menuShown") is not None, "the right click")
    check(driver.execute_script("return window.menuShown") is False, "a right click on the picture opens the browser's menu")
    # The requests of the page's document: the browser's own pages (its new tab's) load beside it
    # whenever they like.
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent" \
                and message["params"].get("documentURL", "").startswith(page.as_uri()):
            urls.append(message["params"]["request"]["url"])
    check(urls == [page.as_uri()], f"requests beside the page: {[u for u in urls if u != page.as_uri()]}")


# Without a fragment the page waits on the first picture with Play; "#step=4" and "#t=8.5" open it
# paused there, with the step's line, its number and the picture's words.
def start(driver):
    page = export("printer-properties", "printer-properties.html")
    folder = export("printer-properties", "printer-properties/")
    open_page(driver, page)
    check(driver.title == "Folvane Printer Properties", f"title \"{driver.title}\"")
    check(driver.find_element(By.TAG_NAME, "html").get_attribute("lang") == "en", "lang is not en")
    check(state(driver) == "waiting", f"without a fragment the page is {state(driver)}")
    check(driver.find_element(By.ID, "playPause").text == "Play", "no Play button")
    # Twenty browser frames later nothing has moved.
    driver.execute_async_script("const done = arguments[0]; let n = 0; const f = () => ++n < 20 ? requestAnimationFrame(f) : done(); requestAnimationFrame(f);")
    check(not differences(shown_picture(driver), frame_at(folder, 0)), "the waiting page does not show the first picture")
    for fragment, ms, step in (("#step=4", 7900, 4), ("#t=8.5", 8500, 4), ("#step=1", 0, 1)):
        open_page(driver, page, fragment)
        check(state(driver) == "paused", f"{fragment}: {state(driver)}, not paused")
        check(driver.find_element(By.ID, "stepOf").text == f"Step {step} of 5", f"{fragment}: \"{driver.find_element(By.ID, 'stepOf').text}\"")
        data = lesson_data(driver)
        check(driver.find_element(By.ID, "line").text == data["steps"][step - 1]["line"], f"{fragment}: the step's line")
        check(driver.find_element(By.ID, "picture").get_attribute("aria-label") == data["steps"][step - 1]["picture"], f"{fragment}: the picture's words")
        check(not differences(shown_picture(driver), frame_at(folder, ms)), f"{fragment}: not the picture at {ms} ms")
    # C shows the captions under the picture and hides them again.
    caption = driver.find_element(By.ID, "caption")
    check(not caption.is_displayed(), "captions shown before C")
    ActionChains(driver).send_keys("c").perform()
    check(caption.is_displayed() and caption.text == data["steps"][0]["line"], "C does not show the step's caption")
    ActionChains(driver).send_keys("c").perform()
    check(not caption.is_displayed(), "C does not hide the captions")


# axe-core finds no serious or critical violation at the start, paused in the lesson, and in a
# practice while it asks.
def accessibility(driver):
    axe = (NODE_MODULES / "axe-core" / "axe.min.js").read_text()
    page = export("printer-properties", "printer-properties.html")

    def violations(where):
        driver.execute_script(axe)
        result = driver.execute_async_script("const done = arguments[0]; axe.run(document).then((r) => done(r.violations));")
        serious = [f"{v['id']} ({v['impact']}): {v['help']}" for v in result if v["impact"] in ("serious", "critical")]
        check(not serious, f"{where}: {serious}")

    open_page(driver, page)
    violations("at the start")
    open_page(driver, page, "#step=3")
    violations("paused")
    start_practice(driver, page)
    wait_for(driver, lambda d: asked(d, 0), "the first ask", timeout=60)
    violations("in a practice")


# With the browser's scripts off the page says so in words.
def noscript(driver):
    page = export("printer-properties", "printer-properties.html")
    driver.get(page.as_uri())
    text = driver.find_element(By.TAG_NAME, "body").text
    check("JavaScript" in text, f"no word of the scripts being off: \"{text}\"")
    check(not driver.find_element(By.ID, "player").is_displayed(), "the player shows without its script")


# At twice the pixels (a zoom, a HiDPI screen) each picture pixel is a sharp 2 x 2 block.
def zoomed(driver):
    page = export("printer-properties", "printer-properties.html")
    folder = export("printer-properties", "printer-properties/")
    open_page(driver, page, "#t=0.95")
    expected = frame_at(folder, 950)
    expected = expected.resize((expected.width * 2, expected.height * 2), Image.NEAREST)
    wrong = differences(shown_picture(driver), expected)
    check(not wrong, f"at device pixel ratio 2: {wrong}")


CASES = {"zoomed": zoomed, "pixels": pixels, "timing": timing_played, "scripts": scripts, "keyboard": keyboard,
         "requests": requests, "start": start, "accessibility": accessibility, "noscript": noscript}

if __name__ == "__main__":
    driver = browser(javascript=CASE != "noscript", pixel_ratio=2 if CASE == "zoomed" else 1)
    try:
        CASES[CASE](driver)
    except AssertionError as error:
        check(False, str(error))
    finally:
        driver.quit()
        shutil.rmtree(SCRATCH, ignore_errors=True)
    print(f"{CASE}: {'FAILED' if failures else 'passed'}")
    sys.exit(1 if failures else 0)
