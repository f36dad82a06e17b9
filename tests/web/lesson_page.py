#!/usr/bin/python3
"""The lesson's web page in a real browser: Debian's chromium, headless, driven through
chromium-driver by Selenium. Each case exports what it needs with the real exporter into a folder
of its own and opens the page from file://, as a learner who double-clicks it does.

    lesson_page.py EXPORTER NODE_MODULES CASE [BREAK]

CASE is one of the functions named in CASES below. The click scripts are read from
tests/practice-scripts.txt, the same table the window's practice is held to. BREAK, one of
BREAKS below, spoils every exported page so that the case can be seen failing against it; one of
LMS_BREAKS spoils the page in every SCORM package. The SCORM cases serve the packages from
127.0.0.1 to a host page that runs the pinned SCORM run-time (scorm-again) around them.
"""

import functools
import html
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zipfile
from pathlib import Path
from xml.etree import ElementTree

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
        if BREAK in BREAKS and output.endswith(".html"):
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
# smoothed when it is enlarged, Shift+F10 on a control of the slide ignored, buttons without names,
# the rest of a step played after the learner's click, only the targets reachable by Tab, a click
# after going to a step counted for the step before it, menu items and tabs outside their menu and
# tab list.
BREAKS = {
    "ungrouped": lambda html: html.replace("const groupRole = groups[control.role];", "const groupRole = undefined;"),
    "no-menu-key": lambda html: html.replace('if (onControl) controlClick(focused, "right");', ""),
    "step-played-on": lambda html: html.replace("    if (byLearner) {\n        const next", "    if (false) {\n        const next"),
    "targets-only": lambda html: html.replace(
        "if (control.slide !== slide) return;",
        "if (!controls.some((t) => t.slide === slide && String(t.rect) === String(control.rect))) return;"),
    "behind-counts": lambda html: html.replace("asks.findIndex((a) => a.step >= step)", "asks.findIndex((a) => a.step >= step - 1)"),
    "unnamed-buttons": lambda html: html.replace("$(id).textContent = texts[id];", ""),
    "smoothed": lambda html: html.replace("image-rendering: pixelated; image-rendering: crisp-edges;", ""),
    "frame-clock": lambda html: html.replace("Math.max(0, now - lastTick)", "Math.min(17, Math.max(0, now - lastTick))"),
    "late-frame": spoil_data(shift_frame),
    "target-off": spoil_data(shift_targets),
    "fetch": lambda html: html.replace("</main>", '<img src="http://127.0.0.1:9/x.png" alt=""></main>'),
    "pointer-off": spoil_data(shift_pointer),
    "menus-highlighted": lambda html: html.replace("for (const item of items) drawPatch(view, item);", ""),
    "menus-unlit": lambda html: html.replace("lit ? item.highlighted : item.plain", "item.plain"),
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
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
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


def focused_rect(driver):
    """The place of the slide's control that has the focus, or None."""
    return driver.execute_script("const e = document.activeElement; return e && e.classList.contains('control')"
                                 " ? [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight] : null")


def tab_to(driver, wanted):
    """Tab from where the focus is until a control of the slide that `wanted` takes by its place
    has it; False when it never does."""
    for _ in range(40):
        if wanted(focused_rect(driver)):
            return True
        ActionChains(driver).send_keys(Keys.TAB).perform()
    return False


def press_on(driver, control):
    """The target's click on the control in focus: Enter, or Shift+F10 for a right click."""
    if control["click"] == "right":
        ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
    else:
        ActionChains(driver).send_keys(Keys.ENTER).perform()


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


def over_picture(driver, x, y, actions=None):
    """`actions` (new ones when none) with a move onto the picture's point (x, y)."""
    picture = driver.find_element(By.ID, "picture")
    # Selenium offsets from the element's centre, and the pixel's centre is half a point in.
    return (actions or ActionChains(driver)).move_to_element_with_offset(
        picture, x - 334 + 0.5, y - 266 + 0.5)


def click_picture(driver, x, y, right):
    actions = over_picture(driver, x, y)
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
                if action in ("tab-enter", "other-control"):
                    on_target = action == "tab-enter"
                    if not check(tab_to(driver, lambda rect: rect is not None and (rect == control["rect"]) == on_target),
                                 f"{name}: Tab never reaches {action} at ask {index + 1}"):
                        return
                    if on_target:
                        press_on(driver, control)
                    else:
                        ActionChains(driver).send_keys(Keys.ENTER).perform()
                else:
                    click_picture(driver, *point_for(control, action))
                # Taken: the ask goes on with the hint, or is over; a click that makes the step
                # is answered at once by the next step's start (the end after the last step).
                wait_for(driver, lambda d: not asked(d, index)
                         or "hint" in d.find_element(By.ID, "ask").get_attribute("class"),
                         f"{name}: the click {action} at ask {index + 1} taken")
                if not asked(driver, index):
                    step = data["practice"]["asks"][index]["step"]
                    after = data["steps"][step + 1]["start"] if step + 1 < len(data["steps"]) else data["frames"][-1][0]
                    at = driver.execute_script("return window.lessonPage.at()")
                    check(at >= after, f"{name}: after the click at ask {index + 1} the lesson is at {at} ms, not at the next step's {after} ms")
        line = result_line(driver)
        check(line.startswith(expected.rstrip(".") + "."), f"{name}: the page ends \"{line}\", the window \"{expected}\"")


# A whole practice by keyboard alone, the practice started with T: at each ask Tab from the
# picture goes over every control of the slide in the slide's order, each with its name and role;
# Enter on one that is not the target is a wrong click (the hint comes), and Enter or Shift+F10 on
# the target makes the step.
def keyboard(driver):
    page = export("printer-properties", "printer-properties.html")
    start_practice(driver, page)
    data = lesson_data(driver)
    for index, ask in enumerate(data["practice"]["asks"]):
        control = data["practice"]["controls"][ask["control"]]
        wait_for(driver, lambda d: asked(d, index), f"ask {index + 1}", timeout=60)
        slide = data["steps"][ask["step"]]["slide"]
        expected = [(c["name"], c["role"], c["rect"]) for c in data["practice"]["slideControls"] if c["slide"] == slide]
        driver.execute_script("document.getElementById('stage').focus()")
        reached = []
        for _ in expected:
            ActionChains(driver).send_keys(Keys.TAB).perform()
            reached.append(driver.execute_script(
                "const e = document.activeElement; return [e.getAttribute('aria-label'), e.getAttribute('role')]")
                + [focused_rect(driver)])
        check(reached == [list(c) for c in expected], f"ask {index + 1} on {slide}: Tab reaches {reached}, not {expected}")
        if len(expected) > 1:
            tab_to(driver, lambda rect: rect is not None and rect != control["rect"])
            ActionChains(driver).send_keys(Keys.ENTER).perform()
            check("hint" in driver.find_element(By.ID, "ask").get_attribute("class") and asked(driver, index),
                  f"ask {index + 1}: Enter on another control of the slide is no wrong click")
        if not check(tab_to(driver, lambda rect: rect == control["rect"]), f"ask {index + 1}: Tab never reaches the target"):
            return
        press_on(driver, control)
    line = result_line(driver)
    check(line.startswith("You did 4 of 4 steps by yourself."), f"the keyboard's practice ends \"{line}\"")


# In a practice the printer's menu gives no answer away: the Properties item, which the practice
# asks for, shows as the plain menu shows it while its step plays and at the ask, highlighted as
# the lesson's slide shows it under the learner's pointer or with the keyboard's focus, and plain
# again once they leave it.
def menus(driver):
    page = export("printer-properties", "printer-properties.html")
    slides = Path(EXPORTER).parent
    start_practice(driver, page)
    data = lesson_data(driver)
    index = next(i for i, ask in enumerate(data["practice"]["asks"])
                 if data["steps"][ask["step"]]["slide"] == "3.bmp")
    ask = data["practice"]["asks"][index]
    control = data["practice"]["controls"][ask["control"]]
    x, y, w, h = control["rect"]
    box = (x, y, x + w, y + h)
    plain = Image.open(slides / "printer-menu.bmp").convert("RGB").crop(box)
    lit = Image.open(slides / "3.bmp").convert("RGB").crop(box)
    check(differences(plain, lit), "the plain menu's item is the highlighted one")

    def item_is(expected):
        return lambda d: not differences(shown_picture(d).crop(box), expected)

    practise_asks(driver, ["on"] * index, stop_at=index - 1)
    before = data["practice"]["asks"][index - 1]
    click_picture(driver, *point_for(data["practice"]["controls"][before["control"]], "on"))
    step = f"Step {ask['step'] + 1} of {len(data['steps'])}"
    played = 0
    deadline = time.monotonic() + 60
    while not asked(driver, index) and time.monotonic() < deadline:
        if driver.find_element(By.ID, "stepOf").text == step and state(driver) == "playing":
            played += 1
            check(item_is(plain)(driver), f"the item shows highlighted while its step plays ({played})")
    check(asked(driver, index), "the practice never asks for the Properties item")
    check(item_is(plain)(driver), "the item shows highlighted at the ask")
    over_picture(driver, x + w // 2, y + h // 2).perform()
    wait_for(driver, item_is(lit), "the item highlighted under the learner's pointer")
    over_picture(driver, 600, 20).perform()
    wait_for(driver, item_is(plain), "the item plain once the pointer has left it")
    driver.execute_script("document.getElementById('stage').focus()")
    if check(tab_to(driver, lambda rect: rect == control["rect"]), "Tab never reaches the item"):
        wait_for(driver, item_is(lit), "the item highlighted with the keyboard's focus")
        ActionChains(driver).send_keys(Keys.TAB).perform()
        wait_for(driver, item_is(plain), "the item plain once the focus has left it")


# After going to a step with Right, the step before it is behind: a click on its target then is a
# wrong click for the step landed on (its ask comes with the hint), never that step's own.
def behind(driver):
    page = export("printer-properties", "printer-properties.html")
    start_practice(driver, page)
    data = lesson_data(driver)
    asks = data["practice"]["asks"]
    wait_for(driver, lambda d: asked(d, 0), "ask 1", timeout=60)
    x, y, _ = point_for(data["practice"]["controls"][asks[0]["control"]], "on")
    # Right and the click at once, while the lesson is at the start of the step landed on.
    over_picture(driver, x, y, ActionChains(driver).send_keys(Keys.ARROW_RIGHT)).click().perform()
    check(driver.find_element(By.ID, "stepOf").text == f"Step {asks[0]['step'] + 2} of {len(data['steps'])}",
          f"Right goes to \"{driver.find_element(By.ID, 'stepOf').text}\"")
    wait_for(driver, lambda d: asked(d, 1), "ask 2", timeout=60)
    check("hint" in driver.find_element(By.ID, "ask").get_attribute("class"), "ask 2 comes without the hint of the wrong click")
    practise_asks(driver, ["on"] * len(asks), first=1)
    line = result_line(driver)
    check(line.startswith(f"You did {len(asks) - 1} of {len(asks)} steps by yourself."), f"the page ends \"{line}\"")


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
# practice at each of its asks (the slide's controls as an image, menu items, tabs and buttons).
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
    data = lesson_data(driver)
    for index, ask in enumerate(data["practice"]["asks"]):
        wait_for(driver, lambda d: asked(d, index), f"ask {index + 1}", timeout=60)
        violations(f"in a practice, ask {index + 1}")
        click_picture(driver, *point_for(data["practice"]["controls"][ask["control"]], "on"))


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


# --- The lesson in a learning management system ----------------------------------------------

# A SCORM package is unzipped into the scratch folder and served from 127.0.0.1 beside the host
# page (tests/web/lms_host.html) and the run-time, as a learning management system serves them.
EDITIONS = {
    "1.2": {"location": "cmi.core.lesson_location", "status": "cmi.core.lesson_status",
            "raw": "cmi.core.score.raw", "min": "cmi.core.score.min", "max": "cmi.core.score.max",
            "mode": "cmi.core.lesson_mode", "entry": "cmi.core.entry", "exit": "cmi.core.exit",
            "time": "cmi.core.session_time", "set": "LMSSetValue", "lastError": "LMSGetLastError",
            "initialize": "LMSInitialize", "finish": "LMSFinish", "commit": "LMSCommit",
            # CMITimespan: HHHH:MM:SS.SS, hours in two to four digits.
            "timespan": r"^(\d{2,4}):([0-5]\d):([0-5]\d(?:\.\d{1,2})?)$",
            "api": "API", "schemaversion": "1.2", "scormtype": "scormtype",
            "namespace": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
            "adlcp": "http://www.adlnet.org/xsd/adlcp_rootv1p2"},
    "2004": {"location": "cmi.location", "completion": "cmi.completion_status",
             "success": "cmi.success_status", "raw": "cmi.score.raw", "min": "cmi.score.min",
             "max": "cmi.score.max", "scaled": "cmi.score.scaled", "mode": "cmi.mode", "entry": "cmi.entry",
             "exit": "cmi.exit", "time": "cmi.session_time", "set": "SetValue", "lastError": "GetLastError",
             "initialize": "Initialize", "finish": "Terminate", "commit": "Commit",
             # An ISO 8601 duration of hours, minutes and seconds, to the hundredth.
             "timespan": r"^PT(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d{1,2})?)S)?$",
             "api": "API_1484_11", "schemaversion": "2004 4th Edition", "scormtype": "scormType",
             "namespace": "http://www.imsglobal.org/xsd/imscp_v1p1",
             "adlcp": "http://www.adlnet.org/xsd/adlcp_v1p3"},
}
LMS_BREAKS = {
    "complete": lambda html: html.replace('"completed"', '"complete"'),
    "no-finish": lambda html: html.replace('lmsCall(lms.edition.finish, "");', ""),
    "browse-reports": lambda html: html.replace('mode === "" || mode === "normal"', "true"),
    "lowers": lambda html: html.replace("byLearner <= lms.best", "false"),
}


class Server:
    """The scratch folder over HTTP on 127.0.0.1, on a port of its own."""

    def __enter__(self):
        handler = functools.partial(QuietHandler, directory=str(SCRATCH))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        runtime = SCRATCH / "runtime"
        runtime.mkdir(exist_ok=True)
        for name in ("scorm12.js", "scorm2004.js"):
            shutil.copy(NODE_MODULES / "scorm-again" / "dist" / name, runtime)
        shutil.copy(HERE / "lms_host.html", SCRATCH)
        return self

    def __exit__(self, *error):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def package(lesson, edition, language="en"):
    """The package's folder in the scratch folder, unzipped (made once per lesson, edition and
    language), and the zip."""
    name = f"{lesson}-{edition}-{language}"
    folder = SCRATCH / name
    archive = SCRATCH / (name + ".zip")
    if not folder.exists():
        environment = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8")
        subprocess.run([EXPORTER, "--quiet", "--scorm", edition, "--lang", language, lesson, str(archive)],
                       check=True, env=environment)
        with zipfile.ZipFile(archive) as opened:
            opened.extractall(folder)
        if BREAK in LMS_BREAKS:
            page = folder / (lesson + ".html")
            page.write_text(LMS_BREAKS[BREAK](page.read_text()))
    return folder, archive


def lms_open(driver, server, edition, page, initial=None, fragment="", refuse=False):
    """The host page with the run-time of `edition` holding `initial`, the lesson's page in its
    frame, ready; the driver then works in the frame."""
    driver.switch_to.default_content()
    query = {"edition": edition, "page": f"{page.parent.name}/{page.name}{fragment}",
             "initial": json.dumps(initial or {})}
    if refuse:
        query["refuse"] = ""
    driver.get(f"{server.url}/lms_host.html?{urllib.parse.urlencode(query)}")
    wait_for(driver, lambda d: d.execute_script(
        "const f = document.getElementById('lesson'); return !!(f.contentDocument && f.contentDocument.body"
        " && f.contentDocument.body.dataset.opened !== undefined)"), "the lesson in its frame")
    driver.switch_to.frame("lesson")


def lms_leave(driver):
    """Leaves the lesson as a learning management system does (its frame goes elsewhere) and
    returns what the host kept."""
    driver.switch_to.default_content()
    driver.execute_script("document.getElementById('lesson').src = 'about:blank'")
    wait_for(driver, lambda d: d.execute_script(
        "return document.getElementById('lesson').contentWindow.location.href") == "about:blank",
        "the lesson's frame to be left")
    return driver.execute_script("return window.host")


def practise_asks(driver, actions, first=0, stop_at=None):
    """In a practice: from the ask `first` on, at each ask the learner's click on the control
    ("on") or H ("show"); up to the ask `stop_at`, which is left asking."""
    data = lesson_data(driver)
    asks = data["practice"]["asks"]
    for index in range(first, len(asks)):
        wait_for(driver, lambda d: asked(d, index), f"ask {index + 1}", timeout=60)
        if index == stop_at:
            return
        if actions[index] == "show":
            ActionChains(driver).send_keys("h").perform()
        else:
            click_picture(driver, *point_for(data["practice"]["controls"][asks[index]["control"]], "on"))
        wait_for(driver, lambda d: not asked(d, index), f"ask {index + 1} answered")


def behaved(host, edition, where, refused=False):
    """The page's calls as the standard wants them: Initialize first and once, each call's error
    asked for at once, every value one the run-time took (unless it refuses all), Finish last and
    once; and the run-time's log without a warning or an error."""
    names = EDITIONS[edition]
    calls = host["calls"]
    ours = [i for i, call in enumerate(calls) if call[0] != names["lastError"]]
    check(ours and calls[ours[0]][0] == names["initialize"]
          and sum(call[0] == names["initialize"] for call in calls) == 1, f"{where}: not initialized once, first")
    check(sum(call[0] == names["finish"] for call in calls) == 1 and calls[ours[-1]][0] == names["finish"],
          f"{where}: not finished once, last")
    unchecked = [calls[i] for i in ours if i + 1 >= len(calls) or calls[i + 1][0] != names["lastError"]]
    check(not unchecked, f"{where}: calls without their error asked for: {unchecked[:3]}")
    errors = [(calls[i - 1], call[2]) for i, call in enumerate(calls)
              if call[0] == names["lastError"] and call[2] != "0" and i > 0]
    if refused:
        errors = [error for error in errors if error[0][0] != names["set"]]
    check(not errors, f"{where}: calls that failed: {errors[:3]}")
    loud = [entry for entry in host["log"] if entry[0] >= 3]
    check(not loud, f"{where}: the run-time logged {loud[:3]}")
    finished = host["finished"] or {}
    time = finished.get(names["time"], "")
    sets = [call for call in calls if call[0] == names["set"]]
    if sets and not refused:
        check(re.match(names["timespan"], time), f"{where}: session time \"{time}\"")
        suspend = finished.get("cmi.suspend_data", "")
        check(len(suspend) <= 4096, f"{where}: {len(suspend)} characters of suspend data")


def committed(host, edition, expected, where):
    """The values the run-time holds at the finish: each expected one by its edition's name."""
    names = EDITIONS[edition]
    final = host["finished"] or (host["commits"][-1] if host["commits"] else {})
    shown = [names[key] for key in ("status", "completion", "success", "raw", "min", "max", "scaled",
                                    "location", "exit", "time") if key in names] + ["cmi.suspend_data"]
    print(f"  {where}: {len(host['commits'])} commits; at the finish", {key: final.get(key) for key in shown}, flush=True)
    for key, value in expected.items():
        element = names.get(key, key)
        check(final.get(element) == value, f"{where}: {element} is \"{final.get(element)}\", not \"{value}\"")
    return final


def lms_watched(driver, server, edition):
    page = package("printer-properties", edition)[0] / "printer-properties.html"
    lms_open(driver, server, edition, page)
    driver.find_element(By.ID, "playPause").click()
    wait_for(driver, lambda d: state(d) == "ended", "the lesson's end", timeout=60)
    host = lms_leave(driver)
    behaved(host, edition, "watched")
    status = {"status": "completed"} if edition == "1.2" else {"completion": "completed", "success": "unknown"}
    committed(host, edition, {**status, "location": "5", "raw": "", "exit": "suspend"}, "watched")
    # A commit at each step's end, with the place.
    places = [commit.get(EDITIONS[edition]["location"]) for commit in host["commits"]]
    check([p for i, p in enumerate(places) if i == 0 or places[i - 1] != p] == ["1", "2", "3", "4", "5"],
          f"watched: places committed {places}")
    time = (host["finished"] or {}).get(EDITIONS[edition]["time"], "")
    spent = re.match(EDITIONS[edition]["timespan"], time)
    hours, minutes, seconds = (float(part or 0) for part in spent.groups()) if spent else (0, 0, 0)
    check(3600 * hours + 60 * minutes + seconds >= 15.85, f"watched: a session of \"{time}\"")


def practice_result(edition, made, of):
    status = "passed" if made == of else "failed"
    if edition == "1.2":
        return {"status": status, "raw": str(made), "min": "0", "max": str(of)}
    return {"completion": "completed", "success": status, "raw": str(made), "min": "0", "max": str(of),
            "scaled": str(made / of).rstrip("0").rstrip(".") if made % of else str(made // of)}


def lms_practice(driver, server, edition, actions, where, **lms_options):
    """A practice in the run-time from the lesson's end, the learner's clicks or H at each ask as
    `actions` say; what the host kept once the lesson is left."""
    page = package("printer-properties", edition)[0] / "printer-properties.html"
    lms_open(driver, server, edition, page, fragment="#t=999", **lms_options)
    driver.find_element(By.ID, "practise").click()
    practise_asks(driver, actions)
    made = actions.count("on")
    line = result_line(driver)
    check(line.startswith(f"You did {made} of 4 steps by yourself."), f"{where}: the page ends \"{line}\"")
    return lms_leave(driver)


def lms_practised(driver, server, edition, actions, where):
    host = lms_practice(driver, server, edition, actions, where)
    behaved(host, edition, where)
    made = actions.count("on")
    final = committed(host, edition, {**practice_result(edition, made, 4), "exit": "suspend"}, where)
    check(json.loads(final.get("cmi.suspend_data") or "{}") == {"best": made}, f"{where}: suspend data {final.get('cmi.suspend_data')}")


# A practice worse than the learner's best leaves the score as it was; a better one raises it.
def lms_best_kept(driver, server, edition):
    names = EDITIONS[edition]
    for best, actions, kept in ((4, ["on", "show", "on", "show"], 4), (2, ["on"] * 4, 4)):
        where = f"best {best}, then {actions.count('on')}"
        stored = {names[key]: value for key, value in practice_result(edition, best, 4).items()}
        stored.update({names["location"]: "5", "cmi.suspend_data": json.dumps({"best": best}),
                       names["entry"]: "resume"})
        host = lms_practice(driver, server, edition, actions, where, initial=stored)
        behaved(host, edition, where)
        final = committed(host, edition, practice_result(edition, kept, 4), where)
        check(json.loads(final.get("cmi.suspend_data") or "{}").get("best") == kept,
              f"{where}: suspend data {final.get('cmi.suspend_data')}")


# Left while the third click is asked for, then opened again with what the system kept: at the
# stored step, paused, in the practice, with the first two clicks still the learner's.
def lms_left(driver, server, edition):
    names = EDITIONS[edition]
    page = package("printer-properties", edition)[0] / "printer-properties.html"
    lms_open(driver, server, edition, page, fragment="#t=999")
    driver.find_element(By.ID, "practise").click()
    practise_asks(driver, ["on"] * 4, stop_at=2)
    step = lesson_data(driver)["practice"]["asks"][2]["step"] + 1
    host = lms_leave(driver)
    behaved(host, edition, "left")
    status = {"status": "incomplete"} if edition == "1.2" else {"completion": "incomplete", "success": "unknown"}
    final = committed(host, edition, {**status, "location": str(step), "raw": "", "exit": "suspend"}, "left")
    check(json.loads(final.get("cmi.suspend_data") or "{}") == {"practice": [1, 1]},
          f"left: suspend data {final.get('cmi.suspend_data')}")
    kept = {names[key]: final[names[key]] for key in ("location", "status", "completion", "success") if key in names}
    kept.update({"cmi.suspend_data": final["cmi.suspend_data"], names["entry"]: "resume"})
    lms_open(driver, server, edition, page, initial=kept)
    check(state(driver) == "paused", f"opened again: {state(driver)}, not paused")
    check(driver.find_element(By.ID, "stepOf").text == f"Step {step} of 5", f"opened again at \"{driver.find_element(By.ID, 'stepOf').text}\"")
    check(driver.find_element(By.ID, "showMe").is_displayed(), "opened again outside the practice")
    driver.find_element(By.ID, "playPause").click()
    practise_asks(driver, ["on"] * 4, first=2)
    line = result_line(driver)
    check(line.startswith("You did 4 of 4 steps by yourself."), f"opened again: the page ends \"{line}\"")
    host = lms_leave(driver)
    behaved(host, edition, "opened again")
    committed(host, edition, practice_result(edition, 4, 4), "opened again")


# In browse mode the lesson plays and practises, and nothing is recorded.
def lms_browse(driver, server, edition):
    names = EDITIONS[edition]
    host = lms_practice(driver, server, edition, ["on"] * 4, "browse", initial={names["mode"]: "browse"})
    behaved(host, edition, "browse")
    sets = [call for call in host["calls"] if call[0] == names["set"]]
    check(not sets, f"browse: values sent {sets[:3]}")
    committed(host, edition, {"raw": "", "location": "", "cmi.suspend_data": ""}, "browse")


# Without a run-time the package's page plays as the page alone, at once.
def lms_none(driver, server, edition):
    page = package("printer-properties", edition)[0] / "printer-properties.html"
    driver.switch_to.default_content()
    driver.get_log("browser")  # what the cases before left
    driver.get(f"{server.url}/{page.parent.name}/{page.name}")
    wait_for(driver, lambda d: state(d) == "waiting", "the first picture", timeout=10)
    driver.get("about:blank")
    driver.get(f"{server.url}/{page.parent.name}/{page.name}#step=4")
    wait_for(driver, lambda d: state(d) == "paused", "step 4", timeout=10)
    driver.find_element(By.ID, "playPause").click()
    wait_for(driver, lambda d: state(d) == "ended", "the lesson's end", timeout=30)
    severe = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    check(not severe, f"no run-time: the browser logged {severe[:3]}")


# A system that refuses every value: the lesson and its practice go on to their end.
def lms_refusing(driver, server, edition):
    host = lms_practice(driver, server, edition, ["on"] * 4, "refusing", refuse=True)
    behaved(host, edition, "refusing", refused=True)
    check(any(call[0] == EDITIONS[edition]["set"] for call in host["calls"]), "refusing: no value offered")
    committed(host, edition, {"raw": "", "location": ""}, "refusing")


LMS_CASES = [
    ("watched to the end", lms_watched),
    ("practised, every click the learner's", lambda d, s, e: lms_practised(d, s, e, ["on"] * 4, "practised")),
    ("practised, two steps shown", lambda d, s, e: lms_practised(d, s, e, ["on", "show", "on", "show"], "shown")),
    ("a worse practice after the best, then a better one", lms_best_kept),
    ("left in the middle, opened again", lms_left),
    ("browse mode", lms_browse),
    ("no run-time", lms_none),
    ("a system that refuses every value", lms_refusing),
]


def lms(edition):
    def run(driver):
        with Server() as server:
            for name, case in LMS_CASES:
                print(f"SCORM {edition}: {name}", flush=True)
                before = len(failures)
                try:
                    case(driver, server, edition)
                except AssertionError as error:
                    check(False, f"{name}: {error}")
                print(f"SCORM {edition}: {name}: {'FAILED' if len(failures) > before else 'passed'}", flush=True)
    return run


# Each lesson's package in each language and edition: a zip that unzip and Python read, a
# manifest that xmllint finds well formed, of the edition's schema version, with one item whose
# resource is a SCO listing its one file, titled in the language as the page is. In the run-time
# (once a lesson and edition: the language changes none of what the page reports), opened at the
# step before the last, it plays to the end and reports the lesson completed.
def lms_packages(driver):
    with Server() as server:
        for edition, names in EDITIONS.items():
            for lesson in ("essentials", "printer-properties", "printing-preferences"):
                for language in ("en", "de", "es", "fr"):
                    where = f"{lesson} in {language}, SCORM {edition}"
                    folder, archive = package(lesson, edition, language)
                    print(f"{where}: {archive.stat().st_size} bytes", flush=True)
                    check_package(folder, archive, lesson, names, where)
                    if language != "en":
                        continue
                    page = folder / f"{lesson}.html"
                    steps = len(json.loads(re.search(r'id="lesson">(.*?)</script>', page.read_text(), re.S)[1])["steps"])
                    # What the page keeps of a learner who left there.
                    kept = {names["location"]: str(steps - 1), "cmi.suspend_data": "{}", names["entry"]: "resume"}
                    lms_open(driver, server, edition, page, initial=kept)
                    check(driver.find_element(By.ID, "stepOf").text.split()[1] == str(steps - 1), f"{where}: not opened at step {steps - 1}")
                    driver.find_element(By.ID, "playPause").click()
                    wait_for(driver, lambda d: state(d) == "ended", f"{where}: the lesson's end", timeout=30)
                    host = lms_leave(driver)
                    behaved(host, edition, where)
                    status = {"status": "completed"} if edition == "1.2" else {"completion": "completed"}
                    committed(host, edition, {**status, "location": str(steps)}, where)


def check_package(folder, archive, lesson, names, where):
    tested = subprocess.run(["unzip", "-t", str(archive)], capture_output=True, text=True)
    check(tested.returncode == 0, f"{where}: unzip -t: {tested.stdout[-300:]}")
    with zipfile.ZipFile(archive) as opened:
        check(opened.testzip() is None, f"{where}: Python's zipfile finds a damaged file")
        check(opened.namelist() == ["imsmanifest.xml", f"{lesson}.html"], f"{where}: holds {opened.namelist()}")
    manifest = folder / "imsmanifest.xml"
    linted = subprocess.run(["xmllint", "--noout", str(manifest)], capture_output=True, text=True)
    check(linted.returncode == 0, f"{where}: xmllint: {linted.stderr[:300]}")
    cp = "{" + names["namespace"] + "}"
    root = ElementTree.parse(manifest).getroot()
    check(root.tag == cp + "manifest", f"{where}: the root is {root.tag}")
    check(root.findtext(f"{cp}metadata/{cp}schema") == "ADL SCORM"
          and root.findtext(f"{cp}metadata/{cp}schemaversion") == names["schemaversion"], f"{where}: schema version")
    organizations = root.find(cp + "organizations")
    organization = organizations.findall(cp + "organization")
    items = organization[0].findall(cp + "item") if len(organization) == 1 else []
    resources = root.findall(f"{cp}resources/{cp}resource")
    check(len(organization) == 1 and organizations.get("default") == organization[0].get("identifier")
          and len(items) == 1 and len(resources) == 1, f"{where}: not one organization, item and resource")
    if len(items) != 1 or len(resources) != 1:
        return
    resource = resources[0]
    files = [element.get("href") for element in resource.findall(cp + "file")]
    check(items[0].get("identifierref") == resource.get("identifier")
          and resource.get("{" + names["adlcp"] + "}" + names["scormtype"]) == "sco"
          and resource.get("href") == f"{lesson}.html" and files == [f"{lesson}.html"],
          f"{where}: the item's resource is not the page as a SCO")
    title = re.search(r"<title>(.*?)</title>", (folder / f"{lesson}.html").read_text())[1]
    check(organization[0].findtext(cp + "title") == items[0].findtext(cp + "title") == html.unescape(title),
          f"{where}: titles \"{items[0].findtext(cp + 'title')}\", the page's \"{title}\"")


CASES = {"zoomed": zoomed, "pixels": pixels, "timing": timing_played, "scripts": scripts, "keyboard": keyboard, "menus": menus, "behind": behind,
         "requests": requests, "start": start, "accessibility": accessibility, "noscript": noscript,
         "scorm12": lms("1.2"), "scorm2004": lms("2004"), "scorm_packages": lms_packages}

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
