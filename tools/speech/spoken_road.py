#!/usr/bin/env python3
"""Walks both programs by keyboard, as a blind pupil does, with the Orca screen
reader listening on a private desktop, and fails on what a pupil would hear
wrongly: anything said twice, anything expected not said, a field announced
by a caption not its own, a unit in the wrong case.

    spoken_road.py BUILD_DIR OUT_DIR [voltquiz|wirecalc]...

BUILD_DIR holds the built programs and road_texts (what must be heard, from
the programs' own tables). OUT_DIR gets a transcript of each walk (what was
said at each step) and Orca's whole log. A walk whose speech stalls (nothing
said where something must be, as a loaded machine's speech server can make
it) is walked once more, and the report says so.

Needs: xvfb openbox dbus-daemon at-spi2-core orca speech-dispatcher
speech-dispatcher-espeak-ng espeak-ng xdotool (tools/setup.sh test installs
them).
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Orca allows one instance per user on a machine, so runs on one machine take
# turns; the lock's folder is shared with the Debian roots of tools/debian-root.sh.
LOCK_DIR = "/run/lock/ohmkit"
SETTLE = 0.8  # seconds of silence that end a step's speech
# A window that appears is read in more pieces, which a loaded machine spreads
# further apart; what came late would count as the next step's.
WINDOW_SETTLE = 2.0
STEP_LIMIT = 6.0  # seconds a step may take to start speaking before it stalls
NAME = "Petya"  # typed through xdotool, which cannot type Cyrillic on every release


class Stalled(Exception):
    pass


# --- what was said --------------------------------------------------------

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
KEY_NAMES = {"tab", "space", "return", "left shift", "left control", "backspace", "down",
             "up", "enter", "shift", "control", "escape"}
# Orca's role words differ between versions ("push button", "button").
ROLE_WORDS = re.compile(r"\b(push button|button|radio button|page tab list|page tab|panel|"
                        r"frame|dialog|text|label|list|grouping|tab list)\b")
STATE_WORDS = re.compile(r"\b(not selected|selected|unselected|not checked|checked|"
                         r"notification)\b", re.I)
INVISIBLE = re.compile("[\u200e\u200f\u2066-\u2069]")


def normalised(text):
    """What was said without what differs harmlessly between Orca versions:
    the isolates around names, full stops, runs of blanks, case."""
    text = INVISIBLE.sub("", text)
    text = re.sub(r"\s+", " ", text).strip()
    text = re.sub(r"\s*\.(?=\s|$)", "", text)
    return text.lower()


def mentions(said, text):
    """How often `text` is said as whole words in `said` (both normalised)."""
    words = normalised(text)
    if not words:
        return 0
    return len(re.findall(r"(?<!\w)" + re.escape(words) + r"(?!\w)", said))


class Transcript:
    def __init__(self, log_path):
        self.log_path = log_path
        self.offset = 0

    def new_lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        # Only whole lines; a line being written waits for the next look.
        cut = data.rfind("\n") + 1
        self.offset += len(data[:cut].encode("utf-8"))
        return data[:cut].splitlines()

    def utterances(self):
        found = []
        for line in self.new_lines():
            match = SPEECH.search(line)
            if match:
                text = match.group(1).strip()
                if normalised(text) not in KEY_NAMES:
                    found.append(text)
        return found

    def listen(self, expect_speech=True, limit=STEP_LIMIT, settle=SETTLE):
        """Everything said until `settle` seconds pass in silence."""
        said = []
        start = last = time.monotonic()
        while True:
            time.sleep(0.1)
            now = time.monotonic()
            new = self.utterances()
            if new:
                said += new
                last = now
            if said and now - last >= settle:
                return said
            if not said and now - start >= (limit if expect_speech else settle + 0.5):
                if expect_speech:
                    raise Stalled()
                return said


# --- the private desktop with the screen reader ---------------------------

class Desktop:
    """Xvfb with openbox, private session and accessibility buses, a speech
    server speaking into ALSA's null device, and Orca with default settings."""

    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.procs = []
        self.home = tempfile.mkdtemp(prefix="ohmkit-speech-")
        self.env = dict(os.environ)

    def start(self, name):
        env = self.env
        display = next(n for n in range(60, 200)
                       if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                       and not os.path.exists(f"/tmp/.X{n}-lock"))
        self._spawn(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-dpi", "96",
                     "-nolisten", "tcp"])
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        env.update(DISPLAY=f":{display}", HOME=self.home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=f"{self.home}/.config", XDG_DATA_HOME=f"{self.home}/.local",
                   XDG_CACHE_HOME=f"{self.home}/.cache", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0", LANG="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        self._spawn(["openbox", "--sm-disable"])
        # A session bus of its own, started directly: with dbus-x11 installed,
        # programs started on a display without a bus would share one started
        # for them, whose accessibility bus races and is reported by Qt.
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=env, capture_output=True, text=True,
                             check=True).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"], self.bus_pid = bus[0], int(bus[1])
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(0.5)
        conf = os.path.join(self.home, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as config:
            config.write(f'LogLevel 2\nLogDir "{conf}"\nDefaultModule espeak-ng\n'
                         'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                         'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        sock = os.path.join(runtime, "speechd.sock")
        self._spawn(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", sock, "-c",
                     "unix_socket"])
        for _ in range(100):
            if os.path.exists(sock):
                break
            time.sleep(0.05)
        env["SPEECHD_ADDRESS"] = f"unix_socket:{sock}"
        self.log = os.path.join(self.out_dir, f"{name}-orca.log")
        if os.path.exists(self.log):
            os.remove(self.log)
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(self.out_dir, f"{name}-orca-output.log"), "w") as output:
            self._spawn(["/usr/bin/python3", os.path.join(HERE, "orca_logged.py"), "-u", prefs,
                         "--debug-file", self.log], output)
        self.transcript = Transcript(self.log)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if any("screen reader on" in normalised(u) for u in self.transcript.utterances()):
                return
            time.sleep(0.2)
        raise Stalled()

    def _spawn(self, command, output=subprocess.DEVNULL):
        self.procs.append(subprocess.Popen(command, env=self.env, stdout=output,
                                           stderr=subprocess.STDOUT, start_new_session=True))
        return self.procs[-1]

    def run_program(self, path):
        program = subprocess.Popen([path], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.procs.append(program)
        return program

    def keys(self, *keys):
        for key in keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "60", key[5:]], env=self.env,
                               check=True)
            else:
                subprocess.run(["xdotool", "key", key], env=self.env, check=True)
            time.sleep(0.1)

    def stop(self):
        # Everything started here ends by its own process id, Orca last but
        # one as it may ignore SIGTERM while speaking.
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.procs = []
        shutil.rmtree(self.home, ignore_errors=True)


# --- the walks ------------------------------------------------------------

class Walk:
    """Steps of one program's road and the faults heard on it."""

    def __init__(self, desktop, name):
        self.desktop = desktop
        self.name = name
        self.steps = []  # (label, utterances)
        self.faults = []

    def step(self, label, keys=(), expect_speech=True, window=False):
        """Presses the keys and returns what was said, normalised; `window`:
        a window appears."""
        self.desktop.keys(*keys)
        said = self.desktop.transcript.listen(expect_speech,
                                              settle=WINDOW_SETTLE if window else SETTLE)
        self.steps.append((label, said))
        joined = normalised(" ".join(said))
        # Leaving a field drops its selection, which is nothing to hear.
        self.never(label, joined, "a field left heard as unselected", "unselected")
        return joined

    def fault(self, label, what):
        self.faults.append(f"{label}: {what}")

    def once(self, label, said, *texts):
        for text in texts:
            count = mentions(said, text)
            if count == 0:
                self.fault(label, f"not said: {text.strip()!r}")
            elif count > 1:
                self.fault(label, f"said {count} times: {text.strip()!r}")

    def never(self, label, said, what, *texts):
        for text in texts:
            if mentions(said, text):
                self.fault(label, f"{what}: {text.strip()!r}")

    def nothing_twice(self, label):
        """No utterance of the step says again what another of it said."""
        said = [normalised(STATE_WORDS.sub("", ROLE_WORDS.sub("", u))).strip(" ,:")
                for u in self.steps[-1][1]]
        for i, one in enumerate(said):
            if len(one) < 4:
                continue
            for other in said[i + 1:]:
                if mentions(other, one) or (len(other) >= 4 and mentions(one, other)):
                    self.fault(label, f"said twice: {one!r}")
                    return

    def transcript(self):
        lines = []
        for label, said in self.steps:
            lines.append(f"== {label}")
            lines += [f"   {u}" for u in said]
        return "\n".join(lines) + "\n"


CHECKED = re.compile(r"(?<!not )\b(selected|checked)\b")
UNCHECKED = re.compile(r"\bnot (selected|checked)\b")


def walk_voltquiz(desktop, program, texts):
    walk = Walk(desktop, "voltquiz")
    desktop.run_program(program)
    said = walk.step("start", window=True)
    walk.once("start", said, "Желаете пройти тестирование", "Да")
    walk.nothing_twice("start")
    said = walk.step("Tab to Нет", ["Tab"])
    walk.once("Tab to Нет", said, "Нет")
    said = walk.step("Shift+Tab to Да", ["shift+Tab"])
    walk.once("Shift+Tab to Да", said, "Да")
    said = walk.step("Да pressed: name window", ["space"], window=True)
    walk.once("Да pressed: name window", said, "Введите свое имя")
    walk.nothing_twice("Да pressed: name window")
    walk.step("name typed", [f"type:{NAME}"], expect_speech=False)
    said = walk.step("Tab to the start button", ["Tab"])
    walk.once("Tab to the start button", said, "Пройти тестирование")
    said = walk.step("Shift+Tab into the filled name", ["shift+Tab"])
    walk.once("Shift+Tab into the filled name", said, "Введите свое имя", f"{NAME} selected")
    walk.nothing_twice("Shift+Tab into the filled name")
    walk.step("Tab to the start button again", ["Tab"])
    pages = texts["pages"]
    for number, page in enumerate(pages, start=1):
        name, question, button, options = page[0], page[1], page[2], page[3:]
        if number == 1:
            label = "page 1: start button pressed by Enter"
            said = walk.step(label, ["Return"], window=True)
            # The window tells its question; the focus is on the tab row.
            heard = said
            walk.nothing_twice(label)
            label = "page 1: Tab into the options"
            said = walk.step(label, ["Tab"])
            heard += " " + said
        else:
            by_button = number % 2 == 0
            label = (f"page {number}: turned by the page button" if by_button
                     else f"page {number}: turned by Ctrl+Tab")
            said = walk.step(label, ["space" if by_button else "ctrl+Tab"], window=True)
            heard = said
            walk.never(label, said, "the tab row is heard after a page turn", "page tab")
        walk.nothing_twice(label)
        walk.once(f"page {number} entered", heard, question, "Варианты ответа")
        walk.once(label, said, options[0])
        if not UNCHECKED.search(said):
            walk.fault(label, f"the unchecked state of {options[0]!r} not said")
        if mentions(heard, name) == 0:
            walk.fault(label, f"the page's name not said: {name!r}")
        for option in options[1:]:
            label = f"page {number}: Down to {option}"
            said = walk.step(label, ["Down"])
            walk.once(label, said, option)
            walk.never(label, said, "said again at an arrow", question, "Варианты ответа", name)
            if not CHECKED.search(said):
                walk.fault(label, "the checked state not said")
            walk.nothing_twice(label)
        label = f"page {number}: Tab to the page button"
        said = walk.step(label, ["Tab"])
        walk.once(label, said, button)
        walk.never(label, said, "said again on leaving the options", question, "Варианты ответа")
    percent, grade, verdict = texts["result"]
    label = "last page button pressed: result window"
    said = walk.step(label, ["space"], window=True)
    walk.once(label, said, "Процент выполнения", percent, "Ваша оценка", grade, verdict)
    walk.nothing_twice(label)
    return walk


def walk_wirecalc(desktop, program, texts):
    walk = Walk(desktop, "wirecalc")
    modes = texts["modes"]
    desktop.run_program(program)
    said = walk.step("start", window=True)
    walk.once("start", said, modes[0][0])
    walk.nothing_twice("start")
    all_captions = {c.strip() for mode in modes for c in mode[1:4]}
    values = ["5", "2", "2"]

    def enter_field(label, keys, caption, filled=None):
        said = walk.step(label, keys)
        walk.once(label, said, caption)
        walk.never(label, said, "a caption not its own",
                   *(c for c in all_captions if c != caption and not mentions(normalised(caption), c)))
        if filled is not None:
            walk.once(label, said, f"{filled} selected")
        walk.nothing_twice(label)

    # Down moves through the four switches in their order, then back to the first.
    for index in [1, 2, 3, 0]:
        switch, result = modes[index][0], modes[index][4]
        captions = [c.strip() for c in modes[index][1:4]]
        label = f"Down to the switch {switch!r}"
        said = walk.step(label, ["Down"])
        walk.once(label, said, switch)
        if not CHECKED.search(said):
            walk.fault(label, "the checked state not said")
        # The switches are one stop of the tab order, at the first three's place
        # or the last one's; field 3 follows the last switch.
        if index == 3:
            order = [(2, ["Tab"]), (0, ["Tab", "Tab"]), (1, ["Tab"])]
        else:
            order = [(0, ["Tab"]), (1, ["Tab"]), (2, ["Tab", "Tab"])]
        for field, keys in order:
            enter_field(f"{switch}: Tab to field {field + 1}", keys, captions[field])
            desktop.keys(f"type:{values[field]}")
            desktop.transcript.listen(expect_speech=False)
            if field == 1:
                # Back into the filled field 1 and on: each says its whole text selected.
                enter_field(f"{switch}: Shift+Tab into the filled field 1", ["shift+Tab"],
                            captions[0], values[0])
                enter_field(f"{switch}: Tab into the filled field 2", ["Tab"], captions[1],
                            values[1])
        if index == 3:
            # Enter in field 2 moves on to field 3; Enter there computes.
            enter_field(f"{switch}: Enter to the filled field 3", ["Return"], captions[2],
                        values[2])
        label = f"{switch}: Enter computes"
        said = walk.step(label, ["Return"])
        walk.once(label, said, result)
        for genitive, nominative in {"метра": "метр", "квадратного миллиметра":
                                     "квадратный миллиметр", "Ома": "Ом"}.items():
            if genitive in result:
                walk.never(label, said, "the unit in the wrong case",
                           result.replace(genitive, nominative, 1))
        walk.nothing_twice(label)
        if index != 0:
            # Back to the switches for the next mode.
            for _ in range(6):
                said = walk.step(f"{switch}: Shift+Tab back to the switches", ["shift+Tab"])
                if mentions(said, switch):
                    break
    # A message box: the divisor of the first mode made zero.
    label = "Enter with a zero divisor: message box"
    desktop.keys("End", "shift+Home", "type:0")
    desktop.transcript.listen(expect_speech=False)
    said = walk.step(label, ["Return"], window=True)
    walk.once(label, said, modes[0][5], "OK")
    walk.nothing_twice(label)
    label = "message box closed"
    said = walk.step(label, ["Return"], window=True)
    walk.once(label, said, modes[0][3].strip())
    return walk


def read_texts(build_dir):
    lines = subprocess.run([os.path.join(build_dir, "tools/speech/road_texts")],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    texts = {"pages": [], "modes": []}
    for line in lines:
        kind, *fields = line.split("\t")
        if kind == "page":
            texts["pages"].append(fields)
        elif kind == "mode":
            texts["modes"].append(fields)
        else:
            texts[kind] = fields
    return texts


def take_turn():
    """Waits for this machine's other runs, and for any other Orca of this user."""
    try:
        os.makedirs(LOCK_DIR, mode=0o1777, exist_ok=True)
        path = os.path.join(LOCK_DIR, "spoken-road.lock")
        lock = open(path, "a")
    except OSError:
        lock = open(os.path.join(tempfile.gettempdir(), "ohmkit-spoken-road.lock"), "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    deadline = time.monotonic() + 600
    while other_orca_runs():
        if time.monotonic() > deadline:
            return lock, False
        time.sleep(1)
    return lock, True


def other_orca_runs():
    """Whether an Orca of this user runs, here or in a Debian root on this machine."""
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/comm") as comm:
                if comm.read().strip() != "orca":
                    continue
            if os.stat(f"/proc/{entry}").st_uid == os.getuid():
                return True
        except (OSError, ValueError):
            continue
    return False


def main():
    build_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    texts = read_texts(build_dir)
    lock, free = take_turn()
    if not free:
        print("spoken road skipped: another Orca of this user runs for over 10 minutes")
        return 0
    failed = False
    walks = [("voltquiz", "voltquiz/voltquiz", walk_voltquiz),
             ("wirecalc", "wirecalc/wirecalc", walk_wirecalc)]
    only = sys.argv[3:]  # the walks named, if any
    for name, program, walker in walks:
        if only and name not in only:
            continue
        for attempt in (1, 2):
            desktop = Desktop(out_dir)
            started = time.monotonic()
            try:
                desktop.start(name)
                walk = walker(desktop, os.path.join(build_dir, program), texts)
            except Stalled:
                desktop.stop()
                if attempt == 1:
                    print(f"spoken road {name}: the speech stalled; walking it once more")
                    continue
                print(f"spoken road {name}: FAILED, the speech stalled twice")
                failed = True
                break
            desktop.stop()
            with open(os.path.join(out_dir, f"{name}.txt"), "w") as out:
                out.write(walk.transcript())
                if walk.faults:
                    out.write("\nFAULTS\n" + "\n".join(walk.faults) + "\n")
            seconds = round(time.monotonic() - started)
            if walk.faults:
                failed = True
                print(f"spoken road {name}: FAILED after {seconds} s, what a pupil hears wrongly:")
                for fault in walk.faults:
                    print(f"  {fault}")
                print(f"  (what was said at each step: {out_dir}/{name}.txt)")
            else:
                print(f"spoken road {name}: {len(walk.steps)} steps heard as they should be "
                      f"({seconds} s)")
            break
    lock.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
