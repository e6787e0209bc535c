"""The lists the program keeps in its own C++ tables, read from there, so that
the content scripts and the program cannot drift apart."""

import pathlib
import re

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# The program's table of topics, below the source root, and the folder below
# the program's folder that its text files are named in.
TOPIC_TABLE = pathlib.Path("main_window") / "topic_table.h"
TEXT_FOLDER = "text/"
# The group's address and its contacts' addresses and sites, below the source root.
GROUP_DATA = pathlib.Path("main_window") / "group_data.cpp"


def without_comments(source: str) -> str:
    source = re.sub(r"/\*.*?\*/", "", source, flags=re.S)
    return re.sub(r"(?m)^\s*//.*$", "", source)


def read_list(source: str, name: str):
    """The string literals of `name = { ... };` (or `name[] = { ... };`), or
    None if there is none."""
    source = without_comments(source)
    block = re.search(name + r"(?:\[\])?\s*=\s*\{(.*?)\}\s*;", source, re.S)
    if block is None:
        return None
    return [
        re.sub(r"\\(.)", r"\1", literal) for literal in STRING.findall(block.group(1))
    ]


def topic_text_names(source: str):
    """The text files the table `Topics` names, as names in text/, in menu
    order; None if the source has no such table."""
    literals = read_list(source, "Topics")
    if literals is None:
        return None
    return [
        literal[len(TEXT_FOLDER):]
        for literal in literals
        if literal.startswith(TEXT_FOLDER) and literal.endswith(".txt")
    ]


def topic_files(root: pathlib.Path):
    """The topic texts of the program whose sources lie at root (see
    topic_text_names); None without its topic table."""
    path = root / TOPIC_TABLE
    return topic_text_names(path.read_text(encoding="utf-8")) if path.is_file() else None


def read_string(source: str, name: str):
    """The string literal `name` is set to (`name = "..."` or
    `name = QStringLiteral("...")`), or None if there is none."""
    found = re.search(name + r"\s*=\s*(?:QStringLiteral\(\s*)?" + STRING.pattern, without_comments(source))
    return re.sub(r"\\(.)", r"\1", found.group(1)) if found else None


def group_contact_points(source: str):
    """The group's e-mail addresses (its own and its contacts') and its
    contacts' sites, as (addresses, sites), from the source of the group's
    data; None if the source has no group address or no contacts."""
    group = read_string(source, "GroupAddress")
    contacts = read_list(source, "Contacts")
    if group is None or contacts is None:
        return None
    addresses = [group] + [literal for literal in contacts if "@" in literal]
    sites = [literal for literal in contacts if literal.startswith(("http://", "https://"))]
    return addresses, sites


def group_data(root: pathlib.Path):
    """The group's addresses and sites of the program whose sources lie at
    root (see group_contact_points); None without its group data."""
    path = root / GROUP_DATA
    return group_contact_points(path.read_text(encoding="utf-8")) if path.is_file() else None
