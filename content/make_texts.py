#!/usr/bin/env python3
"""Build the program's topic texts from their editable sources.

The sources live in content/topics/ as UTF-8 text, one paragraph per line.
The program reads text/<name>.txt in Windows-1251 with CR LF line ends, so
every source is re-encoded here.  A character that Windows-1251 cannot hold
stops the build with the file, line and column where it was found.

    python3 content/make_texts.py           write text/*.txt
    python3 content/make_texts.py --check   only tell whether text/ is up to date
"""

import pathlib
import sys
import unicodedata

from generated_files import BuildError, write_or_check
from program_tables import TOPIC_TABLE, topic_files

HERE = pathlib.Path(__file__).resolve().parent
SOURCES = HERE / "topics"
TARGET = HERE.parent / "text"



def convert(source: pathlib.Path) -> bytes:
    """Return the Windows-1251, CR LF form of one UTF-8 source file."""
    try:
        text = source.read_text(encoding="utf-8")
    except UnicodeDecodeError as err:
        raise BuildError(f"{source}: not valid UTF-8 ({err})") from None
    text = unicodedata.normalize("NFC", text.lstrip("\ufeff"))

    lines = [line.rstrip() for line in text.splitlines()]
    while lines and not lines[-1]:
        lines.pop()
    while lines and not lines[0]:
        lines.pop(0)
    if not lines:
        raise BuildError(f"{source}: the file is empty")

    out = bytearray()
    for number, line in enumerate(lines, start=1):
        for column, char in enumerate(line, start=1):
            try:
                out += char.encode("cp1251")
            except UnicodeEncodeError:
                name = unicodedata.name(char, "unnamed character")
                raise BuildError(
                    f"{source}:{number}:{column}: U+{ord(char):04X} {name} "
                    f"({char!r}) does not exist in Windows-1251"
                ) from None
        out += b"\r\n"
    return bytes(out)


def outputs():
    # The topic texts the program's topic table names, in its menu order.
    names = topic_files(HERE.parent)
    if not names:
        raise BuildError(f"{TOPIC_TABLE}: names no topic texts")
    for name in names:
        source = SOURCES / name
        if not source.is_file():
            raise BuildError(f"{source}: source text is missing")
        yield TARGET / name, convert(source)


def main(argv) -> int:
    return write_or_check("make_texts", argv, outputs)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
