#!/usr/bin/env python3
"""The whole program heard through Orca itself, by keyboard alone.

Starts Orca with no speech server (quiet_orca.py: what it would say goes to
its debug file), in a home, runtime and settings folder of its own, then the
program with accessibility on, on the current X display and D-Bus session;
presses keys with xdotool and, after each step, waits (with a bound) until
Orca has said every sentence the step expects, in order. Prints what Orca
said at each step and goes on past a step whose sentences did not come
(the focus is where the keys took it all the same); fails if any did not,
and stops where a control to go to is never reached.

Usage: hear_with_orca.py PROGRAM
  With KEEP_ORCA_LOG=FILE in the environment, a failed run leaves Orca's
  whole debug output in FILE.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's own, with Orca's modules
STEP_TIMEOUT_S = 60  # a step's sentences, on a loaded machine (a key Orca was slow to let through comes after D-Bus's 25 s)
START_TIMEOUT_S = 60  # Orca and the program up
TAB_TIMEOUT_S = 30  # Orca's word on a control Tab reaches on the way to another (none: passed)

AIMS_TITLE = 'Цели инициативной группы "Тарвелия"'
AIMS = [
    "Беречь природу родного края",
    "Сохранять память и историю",
    "Возрождать народные ремёсла",
    "Помогать молодёжи найти себя",
    "Объединять неравнодушных людей",
]
HISTORY = [
    "2016: Первый субботник на берегу Ливоры",
    "2017: Встречи у старой мельницы стали традицией",
    "2024: Начали собирать школьный музей",
    "2026: «Тарвелии» десять лет: нас уже три района",
]
GROUP = 'Инициативная группа "Тарвелия"'
FIRST_MAIL = "asb@example.org"


# What Orca says, as a part of its sentences to find: the words as they are,
# then a role's name as one of the versions of Orca (and AT-SPI) names it.
def words(text):
    return re.escape(text)


def button(name):
    return words(name) + r" (?:push )?button"


def field(name):
    return words(name) + r" (?:text|entry)"


MAIL_BUTTON = button("Электронная почта " + FIRST_MAIL)
CHOOSER_BUTTON = button("Открыть группу")
HISTORY_BUTTON = button("Краткая история образования")
ATTACH_BUTTON = button("Прикрепить файл")


class Step:
    """Keys pressed, then the sentences Orca must say, in this order (each a
    part of what it says: words as they are, or a pattern of words() and a
    role's). tab_to: before the keys, Tab is pressed until Orca names this
    control (the round's order is not this test's matter)."""

    def __init__(self, name, keys, heard, tab_to=None):
        self.name, self.keys, self.tab_to = name, keys, tab_to
        self.heard = [part if isinstance(part, Pattern) else Pattern(words(part)) for part in heard]


class Pattern(str):
    """A part of Orca's sentences as a regular expression."""


# Each step starts where the one before it left the focus.
STEPS = [
    Step("the start", [], ["Ливорада frame", "Основное меню из двенадцати тем", "Открыта тема: " + AIMS_TITLE]),
    Step("the menu", ["Tab"], [AIMS_TITLE]),
    Step("Enter on the aims", ["Return"], [AIMS_TITLE + ". Далее картинка"] + AIMS),
    Step("Tab to the aims picture", ["Tab"], [AIMS_TITLE + " image"] + AIMS),
    # Flat review's "current line" (the keypad's 8, Num Lock off) reads the picture's words.
    Step("flat review there", ["KP_Up"], [AIMS[0]]),
    Step("a text topic", ["shift+Tab", "Down", "Return"], ["Кто мы и чем занимаемся. Далее текст темы."]),
    Step("Tab to its text", ["Tab"], [Pattern(field("Текст темы")), "«Тарвелия» — инициативная группа"]),
    Step("the join form", ["shift+Tab", "End", "Return"], ["Далее анкета для вступления."]),
    Step("Tab to its first field", ["Tab"], [Pattern(field("Ваши ФИО"))]),
    Step("its second field", ["Tab"], [Pattern(field("Ваш Email"))]),
    Step("its third field", ["Tab"], [Pattern(field("Ваш регион"))]),
    Step("the picker", ["Return"], ["dialog"], tab_to=ATTACH_BUTTON),
    Step("back from the picker", ["Escape"], [Pattern(ATTACH_BUTTON)]),
    Step("the contacts", ["Return"], ["Контакты. Белозёрова Анна Сергеевна"], tab_to=button("Как нас найти")),
    Step("Tab to the first contact", ["Tab"], [Pattern(MAIL_BUTTON)]),
    Step("the sender dialog", ["Return"], ["dialog", GROUP, "Email получателя: " + FIRST_MAIL,
                                           "занесен в буфер обмена", Pattern(field("Ваш Email"))]),
    Step("a box", ["x", "Return"], ["Адрес Email ~x~ не корректен!"]),
    Step("back from the box", ["Return"], [Pattern(field("Ваш Email"))]),
    Step("back from the dialog", ["Escape"], [Pattern(MAIL_BUTTON)]),
    Step("the chooser", ["Return"], ["Открытие документа по выбору", "Чем мы займёмся в 2027 году"],
         tab_to=CHOOSER_BUTTON),
    Step("back from the chooser", ["Escape"], [Pattern(CHOOSER_BUTTON)]),
    Step("the history window", ["Return"], ["История группы в картинках image"] + HISTORY, tab_to=HISTORY_BUTTON),
    Step("back from the history window", ["Escape"], [Pattern(HISTORY_BUTTON)]),
]

# Orca's echo of a key pressed ("tab ", "left shift "), not a sentence of the program's.
KEY_ECHO = re.compile(r"[a-z0-9_ ]+")
# A record of Orca's debug file starts with its time; its further lines are indented.
RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\}|\[.*\])?\s*$", re.S)


class OrcaLog:
    """What Orca has said so far, read from its debug file."""

    def __init__(self, path):
        self.path = path

    def sentences(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        said = []
        for record in RECORD.split(text):
            record = re.sub(r"\n +", "\n", record)
            match = SPOKEN.match(record)
            if match:
                said.append(match.group(1).replace("\n", " "))
        return said

    def wait_for(self, since, expected, timeout):
        """The sentences since the index given, once every expected part has
        come in order (or the bound is up): (found, sentences)."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.sentences()[since:]
            if heard_in_order(said, expected):
                return True, said
            if time.monotonic() > deadline:
                return False, said
            time.sleep(0.1)


def heard_in_order(said, expected):
    """Whether the patterns are found in the sentences, one after another."""
    text = " | ".join(said)
    at = 0
    for part in expected:
        found = re.compile(part).search(text, at)
        if not found:
            return False
        at = found.end()
    return True


def spoken_only(said):
    return [sentence for sentence in said if not KEY_ECHO.fullmatch(sentence)]


def press(keys):
    if keys:
        subprocess.run(["xdotool", "key", "--delay", "120"] + keys, check=True)


def wait_for_keyboard(title):
    """Until the window titled so has the keyboard: Orca may speak of it
    before the X server gives it the keyboard."""
    deadline = time.monotonic() + START_TIMEOUT_S
    while time.monotonic() < deadline:
        focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
        if focused.stdout.strip() == title:
            return True
        time.sleep(0.1)
    return False


def tab_to(log, name):
    """Tab until Orca names the control; each Tab waits for Orca's word on it
    (a while: a control Orca says nothing of is passed)."""
    for _ in range(25):
        since = len(log.sentences())
        press(["Tab"])
        deadline = time.monotonic() + TAB_TIMEOUT_S
        said = []
        while time.monotonic() < deadline and not said:
            said = spoken_only(log.sentences()[since:])
            time.sleep(0.1)
        if heard_in_order(said, [name]):
            return True
    return False


def private_folders(root):
    """A home of Orca's own: its settings, its runtime folder (and with them
    its D-Bus name's and caches' places) apart from any reader's Orca."""
    folders = {
        "HOME": root,
        "XDG_RUNTIME_DIR": os.path.join(root, "run"),
        "XDG_CONFIG_HOME": os.path.join(root, "config"),
        "XDG_DATA_HOME": os.path.join(root, "data"),
        "XDG_CACHE_HOME": os.path.join(root, "cache"),
    }
    for folder in folders.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    os.makedirs(os.path.join(root, "orca"), exist_ok=True)
    return folders


def main():
    program = sys.argv[1]
    root = tempfile.mkdtemp(prefix="livorada-orca-")
    environment = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.update(private_folders(root))
    log = OrcaLog(os.path.join(root, "orca-debug.out"))
    orca = subprocess.Popen([PYTHON, os.path.join(HERE, "quiet_orca.py"), "-u", os.path.join(root, "orca"),
                             "--debug-file", log.path], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program_process = None
    failed = []
    try:
        started, said = log.wait_for(0, ["Screen reader on"], START_TIMEOUT_S)
        if not started:
            print("Orca did not start:", said)
            return 1
        since = len(log.sentences())
        program_process = subprocess.Popen([program], env=environment)
        for number, step in enumerate(STEPS):
            if step.tab_to and not tab_to(log, step.tab_to):
                failed.append(f"step {number} ({step.name}): Tab never reached {step.tab_to!r}")
                break
            if number:
                since = len(log.sentences())
            press(step.keys)
            timeout = START_TIMEOUT_S if number == 0 else STEP_TIMEOUT_S
            found, said = log.wait_for(since, step.heard, timeout)
            print(f"{number:2} {step.name}:")
            for sentence in spoken_only(said):
                print(f"     {sentence}")
            if not found:
                failed.append(f"step {number} ({step.name}): expected, in order, {step.heard}")
            if number == 0 and not wait_for_keyboard("Livorada"):
                failed.append("the main window never had the keyboard")
                break
        if failed:
            print("FAILED:", *failed, sep="\n  ")
            return 1
        print("every step heard as expected")
        return 0
    finally:
        for process in (program_process, orca):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        if failed and os.environ.get("KEEP_ORCA_LOG"):
            shutil.copy(log.path, os.environ["KEEP_ORCA_LOG"])
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
