#!/usr/bin/python3
"""The tutorial as a screen reader meets it, through the real accessibility bus.

Run inside a session bus of its own (dbus-run-session). Starts a private Xvfb, the accessibility
bus and the program with its accessibility on; walks the program's tree (the window, the picture
named Slide, the buttons with their names and descriptions); presses Folvane Printer Properties
through its accessible action; and checks what the picture's description changes say while the
lesson plays: the lesson's start, the first glide's target, the rectangle's blink, the step lines
and the end, in that order. Then plays the lesson again, holding, stepping and leaving it through
the picture's actions. Last, practises it as a screen reader's user does: at each step it hears
what to click, finds the picture's part of that name and does its action; the practice ends with
every step the learner's. Everything started here is ended by its process id.

usage: dbus-run-session -- /usr/bin/python3 accessibility.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

pyatspi = None  # imported once the accessibility bus is up: importing it connects to the bus

PROGRAM = sys.argv[1]
TITLE = "Folvane Tutorial"
LESSON = "Folvane Printer Properties"
STARTED = "Folvane Printer Properties lesson started."
FIRST_TARGET = "The Folvane printer."
RECTANGLE = "Share this printer, with the share name Folvane."
FINISHED = "Lesson finished. Back returns to the lesson menu."
# The lesson's step lines, one per slide it shows.
STEP_LINES = [
    "The Folvane printer, the default, in the Printers window.",
    "Its menu: Properties.",
    "Properties: the Sharing tab.",
    "Sharing: share this printer as Folvane, then OK.",
    "Before and after: the printer, now shared.",
]
PAUSED = "Paused: Space or P goes on, Left and Right step, Esc leaves"
PRACTICE_STARTED = "Folvane Printer Properties practice started."
# What the practice asks for at each step, in the order it asks.
ASKS = ["Right-click the Folvane printer.", "Click Properties in the printer's menu.",
        "Click the Sharing tab.", "Click OK."]
PRACTISED = "You did 4 of 4 steps by yourself."
LESSON_ACTIONS = ["Pause or go on", "Next step", "Previous step", "Lesson start", "Leave lesson"]
LESSON_DESCRIPTIONS = {
    "Folvane Essentials": "You will learn how to create PDF files by printing your document "
    "from Microsoft Word to your Folvane printer.",
    "Folvane Printer Properties": "You will learn all the properties of the Folvane printer.",
    "Folvane Printing Preferences": "Printing Preferences are the configuration windows for "
    "Folvane printer driver.",
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def wait_for(condition, seconds):
    """Polls `condition` while the client's main loop runs, until it holds or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return condition()


def start_xvfb(runtime):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def find(node, role, name=None):
    """The first descendant of `node` with this role (any role for None) and name, depth first."""
    for child in node:
        if child is None:
            continue
        if (role is None or child.getRole() == role) and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and find(app, None, TITLE) is not None:
            return app
    return None


def actions(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def act(node, name):
    """Does the accessible action `name` of `node`, as a screen reader's user would."""
    names = actions(node)
    return check(name in names, f"{node.name} has the action {name}: {names}") and \
        node.queryAction().doAction(names.index(name))


def press(button):
    return act(button, "Press")


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def main():
    started = []
    heard = []

    def on_description(event):
        try:
            heard.append((event.source.name, event.source.description))
        except Exception as error:  # the source may be gone at the program's end
            heard.append(("?", repr(error)))

    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        try:
            xvfb, display = start_xvfb(runtime)
            started.append(xvfb)
            started.append(subprocess.Popen(
                ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                env=dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)))
            if not check(subprocess.run(["gdbus", "wait", "--session", "--timeout", "30",
                                         "org.a11y.Bus"]).returncode == 0,
                         "the accessibility bus starts"):
                return
            global pyatspi
            import pyatspi
            # Change events are only sent to a registered listener.
            pyatspi.Registry.registerEventListener(
                on_description, "object:property-change:accessible-description")
            started.append(subprocess.Popen(
                [PROGRAM], env=dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
                                    XDG_STATE_HOME=os.path.join(home, "state"),
                                    XDG_RUNTIME_DIR=runtime,
                                    CUPS_SERVER=os.path.join(home, "no-print-server"))))
            program = started[-1]

            app = wait_for(application, 60)
            if not check(app is not None, "the program appears on the accessibility bus"):
                return
            window = find(app, None, TITLE)
            check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a frame: {window.getRoleName()}")
            check(window.description != "", "the window has a description")
            image = find(window, pyatspi.ROLE_IMAGE, "Slide")
            if not check(image is not None, "the window holds an image named Slide"):
                return
            check(wait_for(lambda: image.description == "Welcome to Folvane Live Demo", 10),
                  f"the welcome picture is described: {image.description!r}")
            check(find(window, pyatspi.ROLE_PUSH_BUTTON, "Exit") is not None, "Exit is there")
            for lesson, opening in LESSON_DESCRIPTIONS.items():
                button = find(window, pyatspi.ROLE_PUSH_BUTTON, lesson)
                if check(button is not None, f"the button {lesson} is there"):
                    check(button.description.startswith(opening),
                          f"{lesson} is described: {button.description!r}")

            heard.clear()
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON))
            check(wait_for(lambda: any(FINISHED in said for _, said in heard), 120),
                  "the lesson's end is told")
            for source, said in heard:
                print(f"heard from {source}: {said}", flush=True)
            check(all(source == "Slide" for source, _ in heard), "only the picture speaks")
            said = [text for _, text in heard]

            def first(words):
                return next((i for i, text in enumerate(said) if words in text), None)

            order = [first(STARTED), first(FIRST_TARGET), first(RECTANGLE), first(FINISHED)]
            check(None not in order and order == sorted(order) and len(set(order)) == 4,
                  f"start, first target, rectangle and end are told in order: {order}")
            check(said[:1] and said[0].startswith(STARTED), "the lesson's start is told first")
            steps = [first(line) for line in STEP_LINES]
            check(None not in steps and steps == sorted(steps) and len(set(steps)) == len(steps),
                  f"the step lines are told in order: {steps}")
            check(wait_for(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Back") is not None, 10),
                  "Back is there after the lesson")
            check(not any(name in actions(image) for name in LESSON_ACTIONS),
                  f"the lesson's actions are gone with it: {actions(image)}")

            # The lesson again, held, stepped and left through the picture's actions.
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Back"))
            check(wait_for(lambda: showing(find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON)), 30),
                  "Back returns to the menu")
            lesson_button = find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON)
            check(wait_for(lambda: lesson_button.description.endswith(" Watched."), 10),
                  f"the lesson is described as watched: {lesson_button.description!r}")
            heard.clear()
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON))

            def told(words, after=-1):
                """Where `words` was first heard after the index `after`, once it has been."""
                def where():
                    return next((i for i, (_, text) in enumerate(heard)
                                 if i > after and words in text), None)
                return where() if wait_for(lambda: where() is not None, 60) else None

            mark = told(STEP_LINES[0])
            if check(mark is not None, "the first step is told"):
                check(actions(image)[-len(LESSON_ACTIONS):] == LESSON_ACTIONS,
                      f"the picture offers the lesson's actions: {actions(image)}")
                act(image, "Pause or go on")
                check(wait_for(lambda: showing(find(window, pyatspi.ROLE_LABEL, PAUSED)), 30),
                      "the Paused marker shows")
                for action, line in [("Next step", 1), ("Next step", 2), ("Previous step", 1),
                                     ("Lesson start", 0)]:
                    act(image, action)
                    found = told(STEP_LINES[line], mark)
                    if not check(found is not None, f"{action} tells step {line}: {STEP_LINES[line]!r}"):
                        break
                    mark = found
                check(not showing(find(window, pyatspi.ROLE_LABEL, PAUSED)), "the lesson goes on")
                act(image, "Leave lesson")
                check(wait_for(lambda: showing(find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON)), 30),
                      "leaving returns to the menu")
                check(wait_for(lambda: image.description == "Welcome to Folvane Live Demo", 30),
                      f"the menu's picture is described: {image.description!r}")
                check(find(window, pyatspi.ROLE_PUSH_BUTTON, "Back") is None or
                      not showing(find(window, pyatspi.ROLE_PUSH_BUTTON, "Back")),
                      "no Back on the menu")
            practise(window, image, heard, told)
            check(program.poll() is None, "the program still runs")
        finally:
            for process in reversed(started):
                if process.poll() is None:
                    process.send_signal(signal.SIGTERM)
                    try:
                        process.wait(10)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()


def practise(window, image, heard, told):
    """The lesson practised by a client that only hears words, reads names and does actions."""
    heard.clear()
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, LESSON))
    if not check(told(FINISHED) is not None, "the lesson ends before its practice"):
        return
    heard.clear()
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Try it yourself"))
    mark = told(PRACTICE_STARTED)
    if not check(mark is not None, "the practice's start is told"):
        return
    for words in ASKS:
        found = told(words, mark)
        if not check(found is not None, f"the practice asks: {words!r}"):
            return
        mark = found
        # The part whose name the words say, the longest if several do; a right click opens its
        # menu, any other click presses it.
        parts = [image.getChildAtIndex(i) for i in range(image.childCount)]
        named = sorted((part for part in parts if part is not None and part.name and
                        f" {part.name} " in f" {words.rstrip('.')} "),
                       key=lambda part: len(part.name))
        if not check(named, f"a part of the picture is named in {words!r}: "
                            f"{[part.name for part in parts if part is not None]}"):
            return
        act(named[-1], "ShowMenu" if words.startswith("Right-click") else "Press")
    check(told(PRACTISED, mark) is not None, f"the practice ends told as {PRACTISED!r}")


if __name__ == "__main__":
    main()
    print("FAILED" if failures else "PASSED", flush=True)
    sys.exit(1 if failures else 0)
