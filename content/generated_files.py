"""Writing the generated content files, or checking that they are up to date."""

import pathlib
import sys
from typing import Callable, Iterable, Tuple


class BuildError(Exception):
    """A source that cannot be turned into its file."""


def write_or_check(tool: str, argv, outputs: Callable[[], Iterable[Tuple[pathlib.Path, bytes]]]) -> int:
    """Writes every (target, bytes) that differs from what is on disk; with
    --check only reports the targets that are out of date. Exit code for main()."""
    check_only = "--check" in argv[1:]
    stale = []
    try:
        for target, data in outputs():
            if target.is_file() and target.read_bytes() == data:
                continue
            if check_only:
                stale.append(target)
                continue
            target.parent.mkdir(exist_ok=True)
            target.write_bytes(data)
            print(f"wrote {target.parent.name}/{target.name}")
    except BuildError as err:
        print(f"{tool}: {err}", file=sys.stderr)
        return 1
    for target in stale:
        print(f"{tool}: {target} is out of date", file=sys.stderr)
    return 1 if stale else 0
