#!/usr/bin/env python3
"""Check the program's content: the topic texts and the group's documents.

    python3 content/check_content.py <source-root>

<source-root> is the folder that holds text/, main_window/ and dialogs/.  The
topic texts are read from the topic table in main_window/topic_table.h, the
document file names and titles from dialogs/document_list.cpp, so the lists in
the code and the files in text/ cannot drift apart.  Every e-mail address and
site the topic texts and documents give the reader must be the group's, as
main_window/group_data.cpp has them.  Before looking at the real
files the script makes sure that its own checks reject broken input.

Every failed check is printed with its reason; the last line is always
"N passed, M failed".  The exit status is 0 only when nothing failed.
"""

import io
import pathlib
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

from program_tables import (
    GROUP_DATA,
    TOPIC_TABLE,
    group_contact_points,
    group_data,
    read_list,
    topic_files,
    topic_text_names,
)

DOCUMENT_COUNT = 11
MIN_TEXT_LINES = 4
MIN_TEXT_CHARS = 1000
MIN_DOCUMENT_PARAGRAPHS = 10
MAX_TITLE_CHARS = 70

REQUIRED_PARTS = [
    "[Content_Types].xml",
    "_rels/.rels",
    "word/document.xml",
    "word/styles.xml",
    "word/_rels/document.xml.rels",
    "docProps/core.xml",
    "docProps/app.xml",
]

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"
CT = "{http://schemas.openxmlformats.org/package/2006/content-types}"
DC = "{http://purl.org/dc/elements/1.1/}"
OFFICE_DOCUMENT = (
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
)
MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"

CYRILLIC = re.compile("[\u0400-\u04FF]")


def cyrillic_count(text: str) -> int:
    return len(CYRILLIC.findall(text))


# ---------------------------------------------------------------------------
# Checks of one topic text.  Each returns None when the check holds, or the
# reason it does not.


def text_decodes_as_1251(data: bytes):
    try:
        text = data.decode("cp1251")
    except UnicodeDecodeError as err:
        return f"not valid Windows-1251 ({err})"
    if cyrillic_count(text) < 100:
        return "decodes as Windows-1251 but holds almost no Russian text"
    return None


def text_is_not_utf8(data: bytes):
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None
    if cyrillic_count(text):
        return "the file is UTF-8 with Cyrillic letters, not Windows-1251"
    return None


def text_has_crlf_only(data: bytes):
    lone_lf = len(re.findall(rb"(?<!\r)\n", data))
    lone_cr = len(re.findall(rb"\r(?!\n)", data))
    if lone_lf or lone_cr:
        return f"{lone_lf} bare LF and {lone_cr} bare CR line ends; only CR LF is allowed"
    if b"\r\n" not in data:
        return "no CR LF line ends at all"
    return None


def text_has_enough_lines(data: bytes):
    text = data.decode("cp1251", errors="replace")
    lines = [line for line in text.split("\r\n") if line.strip()]
    if len(lines) < MIN_TEXT_LINES:
        return f"{len(lines)} non-empty lines, at least {MIN_TEXT_LINES} expected"
    return None


def text_is_long_enough(data: bytes):
    text = data.decode("cp1251", errors="replace")
    length = len(text.replace("\r\n", ""))
    if length < MIN_TEXT_CHARS:
        return f"{length} characters, at least {MIN_TEXT_CHARS} expected"
    return None


TEXT_CHECKS = [
    ("decodes as Windows-1251", text_decodes_as_1251),
    ("is not UTF-8", text_is_not_utf8),
    ("has only CR LF line ends", text_has_crlf_only),
    (f"has at least {MIN_TEXT_LINES} non-empty lines", text_has_enough_lines),
    (f"has at least {MIN_TEXT_CHARS} characters", text_is_long_enough),
]


# ---------------------------------------------------------------------------
# Checks of one .docx.  Each takes the file's bytes.


def open_zip(data: bytes):
    return zipfile.ZipFile(io.BytesIO(data))


def docx_is_zip(data: bytes):
    if not zipfile.is_zipfile(io.BytesIO(data)):
        return "not a zip archive"
    try:
        with open_zip(data) as archive:
            broken = archive.testzip()
    except (zipfile.BadZipFile, OSError, EOFError) as err:
        return f"the zip archive cannot be read ({err})"
    if broken is not None:
        return f"the zip member {broken} is damaged"
    return None


def docx_has_parts(data: bytes):
    with open_zip(data) as archive:
        names = set(archive.namelist())
    missing = [part for part in REQUIRED_PARTS if part not in names]
    if missing:
        return "missing " + ", ".join(missing)
    return None


def docx_xml_parses(data: bytes):
    with open_zip(data) as archive:
        for name in archive.namelist():
            if not name.endswith((".xml", ".rels")):
                continue
            try:
                ET.fromstring(archive.read(name))
            except ET.ParseError as err:
                return f"{name} is not well-formed XML ({err})"
    return None


def docx_package_is_consistent(data: bytes):
    """Content types and relationships point at parts that exist."""
    with open_zip(data) as archive:
        names = set(archive.namelist())
        types = ET.fromstring(archive.read("[Content_Types].xml"))
        overrides = {
            item.get("PartName", "").lstrip("/"): item.get("ContentType")
            for item in types.iter(CT + "Override")
        }
        for part in overrides:
            if part not in names:
                return f"[Content_Types].xml names {part}, which is not in the archive"
        if overrides.get("word/document.xml") != MAIN_TYPE:
            return "word/document.xml does not have the main document content type"

        package = ET.fromstring(archive.read("_rels/.rels"))
        targets = [
            rel.get("Target", "").lstrip("/")
            for rel in package.iter(REL + "Relationship")
            if rel.get("Type") == OFFICE_DOCUMENT
        ]
        if targets != ["word/document.xml"]:
            return f"_rels/.rels points the office document at {targets}"

        document_rels = ET.fromstring(archive.read("word/_rels/document.xml.rels"))
        styles = False
        for rel in document_rels.iter(REL + "Relationship"):
            if rel.get("TargetMode") == "External":
                continue
            target = "word/" + rel.get("Target", "")
            if target not in names:
                return f"word/_rels/document.xml.rels points at missing {target}"
            styles = styles or rel.get("Type", "").endswith("/styles")
        if not styles:
            return "word/document.xml has no relationship to its styles"
    return None


def docx_has_title(data: bytes):
    with open_zip(data) as archive:
        core = ET.fromstring(archive.read("docProps/core.xml"))
    title = core.find(DC + "title")
    if title is None or not (title.text or "").strip():
        return "docProps/core.xml has no title"
    if not cyrillic_count(title.text):
        return f"the title {title.text!r} is not Russian"
    return None


def docx_defines_styles(data: bytes):
    with open_zip(data) as archive:
        styles = ET.fromstring(archive.read("word/styles.xml"))
    ids = {style.get(W + "styleId") for style in styles.iter(W + "style")}
    missing = [name for name in ("Normal", "Heading1", "Heading2") if name not in ids]
    if missing:
        return "word/styles.xml does not define " + ", ".join(missing)
    fonts = {
        fonts.get(W + "ascii") for fonts in styles.iter(W + "rFonts")
    } - {None}
    if not fonts:
        return "word/styles.xml names no font"
    return None


def paragraphs(data: bytes):
    """(style, text) of every paragraph of the body, table cells included."""
    with open_zip(data) as archive:
        document = ET.fromstring(archive.read("word/document.xml"))
    body = document.find(W + "body")
    if body is None:
        return []
    out = []
    for para in body.iter(W + "p"):
        style = para.find(f"{W}pPr/{W}pStyle")
        text = "".join(t.text or "" for t in para.iter(W + "t"))
        out.append((style.get(W + "val") if style is not None else "", text))
    return out


def docx_has_enough_paragraphs(data: bytes):
    russian = [text for _, text in paragraphs(data) if cyrillic_count(text) >= 3]
    if len(russian) < MIN_DOCUMENT_PARAGRAPHS:
        return (
            f"{len(russian)} paragraphs of Russian text, "
            f"at least {MIN_DOCUMENT_PARAGRAPHS} expected"
        )
    return None


def docx_has_headings(data: bytes):
    styles = [style for style, text in paragraphs(data) if text.strip()]
    if styles.count("Heading1") < 1:
        return "no Heading 1 paragraph"
    if styles.count("Heading2") < 2:
        return f"{styles.count('Heading2')} Heading 2 paragraphs, at least 2 expected"
    return None


DOCX_CHECKS = [
    ("is a zip archive", docx_is_zip),
    ("contains the required parts", docx_has_parts),
    ("every XML part parses", docx_xml_parses),
    ("content types and relationships match the parts", docx_package_is_consistent),
    ("has a title", docx_has_title),
    ("defines Normal, Heading 1 and Heading 2", docx_defines_styles),
    (f"has at least {MIN_DOCUMENT_PARAGRAPHS} Russian paragraphs", docx_has_enough_paragraphs),
    ("has a heading and sub-headings", docx_has_headings),
]


# ---------------------------------------------------------------------------
# The document list in dialogs/document_list.cpp (read with read_list)


def read_count(header: str):
    found = re.search(r"DocumentCount\s*=\s*(\d+)\s*;", header)
    return int(found.group(1)) if found else None


# ---------------------------------------------------------------------------
# The addresses and sites the texts give the reader, against the group's data.

ADDRESS = re.compile(r"[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+")
SITE = re.compile(r"(?:https?://|www\.)[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+(?:/[^\s,;»)]*)?", re.I)


def site_host(site: str) -> str:
    """The host a site is reached at, with or without its "www."."""
    host = re.sub(r"^https?://", "", site, flags=re.I).split("/", 1)[0].lower()
    return host[len("www."):] if host.startswith("www.") else host


def unknown_contact_points(text: str, addresses, sites):
    """(line number, what) for each address and site in text that the
    group's data does not have. An address is one of the group's, or a
    mailbox at one of its sites' hosts (volonter@ at the group's site)."""
    known_addresses = {address.lower() for address in addresses}
    known_hosts = {site_host(site) for site in sites}
    unknown = []
    for number, line in enumerate(text.splitlines(), 1):
        for address in ADDRESS.findall(line):
            domain = address.split("@", 1)[1].lower()
            if address.lower() not in known_addresses and site_host(domain) not in known_hosts:
                unknown.append((number, f"the address {address} is none of the group's"))
        for site in SITE.findall(ADDRESS.sub("", line)):
            if site_host(site) not in known_hosts:
                unknown.append((number, f"the site {site} is none of the group's"))
    return unknown


def check_contact_points(report: "Report", root: pathlib.Path):
    """The topic texts' and documents' sources name only the group's
    addresses and sites."""
    data = group_data(root)
    if not report.check(
        f"{GROUP_DATA} gives the group's address and its contacts",
        None if data else "no GroupAddress or Contacts found",
    ):
        return
    addresses, sites = data
    for folder in ("topics", "documents"):
        for path in sorted((root / "content" / folder).glob("*.txt")):
            name = path.relative_to(root).as_posix()
            unknown = unknown_contact_points(path.read_text(encoding="utf-8"), addresses, sites)
            report.check(
                f"{name} gives the reader the group's addresses and sites",
                None if not unknown else "; ".join(
                    f"{name}:{number}: {what} in {GROUP_DATA.as_posix()}" for number, what in unknown
                ),
            )


# ---------------------------------------------------------------------------


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name: str, problem):
        """Count one check; `problem` is None when it holds."""
        if problem is None:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAIL {name}: {problem}")
        return problem is None

    def run(self, name: str, function, data: bytes):
        try:
            problem = function(data)
        except (zipfile.BadZipFile, KeyError, ET.ParseError, OSError, EOFError) as err:
            problem = f"{type(err).__name__}: {err}"
        return self.check(name, problem)


def run_quietly(function, data: bytes):
    """The problem `function` finds in data, exceptions counted as problems."""
    try:
        return function(data)
    except (zipfile.BadZipFile, KeyError, ET.ParseError, OSError, EOFError) as err:
        return f"{type(err).__name__}: {err}"


# Samples for checking the checks themselves.

SAMPLE_LINES = [
    "Весной мы снова вышли на берег Ливоры, чтобы собрать мусор после половодья.",
    "Школьники из Ольховки помогали взрослым и вели счёт собранным мешкам.",
    "Вечером у мельницы в Заречье все вместе пили чай и строили планы на лето.",
    "Следующая расчистка пройдёт осенью на берегах Ольшанки, приходите и вы.",
] * 5


def sample_text() -> bytes:
    return "\r\n".join(SAMPLE_LINES).encode("cp1251") + b"\r\n"


def sample_docx(parts_changed=None, paragraph_count=12) -> bytes:
    """A minimal document that passes every check, with some parts replaced."""
    w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    rels = "http://schemas.openxmlformats.org/package/2006/relationships"
    rel_type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    body = '<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Отчёт о расчистке</w:t></w:r></w:p>'
    for number in range(paragraph_count):
        style = '<w:pPr><w:pStyle w:val="Heading2"/></w:pPr>' if number % 4 == 0 else ""
        body += f"<w:p>{style}<w:r><w:t>{SAMPLE_LINES[number % 4]}</w:t></w:r></w:p>"
    parts = {
        "[Content_Types].xml": (
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            f'<Override PartName="/word/document.xml" ContentType="{MAIN_TYPE}"/>'
            "</Types>"
        ),
        "_rels/.rels": (
            f'<Relationships xmlns="{rels}">'
            f'<Relationship Id="rId1" Type="{OFFICE_DOCUMENT}" Target="word/document.xml"/>'
            "</Relationships>"
        ),
        "word/document.xml": f'<w:document xmlns:w="{w}"><w:body>{body}</w:body></w:document>',
        "word/styles.xml": (
            f'<w:styles xmlns:w="{w}">'
            '<w:style w:type="paragraph" w:styleId="Normal"><w:rPr>'
            '<w:rFonts w:ascii="Times New Roman"/></w:rPr></w:style>'
            '<w:style w:type="paragraph" w:styleId="Heading1"/>'
            '<w:style w:type="paragraph" w:styleId="Heading2"/>'
            "</w:styles>"
        ),
        "word/_rels/document.xml.rels": (
            f'<Relationships xmlns="{rels}">'
            f'<Relationship Id="rId1" Type="{rel_type}/styles" Target="styles.xml"/>'
            "</Relationships>"
        ),
        "docProps/core.xml": (
            '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"'
            ' xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Отчёт о расчистке</dc:title>'
            "</cp:coreProperties>"
        ),
        "docProps/app.xml": (
            '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"/>'
        ),
    }
    parts.update(parts_changed or {})
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            if text is not None:
                archive.writestr(name, text.encode("utf-8"))
    return buffer.getvalue()


def check_the_checks(report: Report):
    """The checks accept good samples and reject each kind of damage."""
    good_text = sample_text()
    for name, function in TEXT_CHECKS:
        report.check(f"checker accepts a good text: {name}", run_quietly(function, good_text))

    utf8 = "\r\n".join(SAMPLE_LINES).encode("utf-8")
    bad_texts = [
        ("a UTF-8 text", text_is_not_utf8, utf8),
        ("bytes that are not Windows-1251", text_decodes_as_1251, good_text + b"\x98"),
        ("a text without Russian letters", text_decodes_as_1251, b"Lorem ipsum\r\n" * 40),
        ("LF line ends", text_has_crlf_only, good_text.replace(b"\r\n", b"\n")),
        ("one bare LF", text_has_crlf_only, good_text + b"\xc5\xf9\xb8\n"),
        ("a bare CR", text_has_crlf_only, good_text.replace(b"\r\n", b"\r", 1)),
        ("three lines", text_has_enough_lines, b"\r\n".join(good_text.split(b"\r\n")[:3])),
        ("a short text", text_is_long_enough, good_text[:300]),
    ]
    for what, function, data in bad_texts:
        report.check(
            f"checker rejects {what}",
            None if run_quietly(function, data) else "the damage went unnoticed",
        )

    good_docx = sample_docx()
    for name, function in DOCX_CHECKS:
        report.check(f"checker accepts a good document: {name}", run_quietly(function, good_docx))

    bad_documents = [
        ("a truncated zip", docx_is_zip, good_docx[: len(good_docx) // 2]),
        ("a file that is not a zip", docx_is_zip, b"PK not really a zip"),
        ("a missing styles part", docx_has_parts, sample_docx({"word/styles.xml": None})),
        ("a missing core properties part", docx_has_parts, sample_docx({"docProps/core.xml": None})),
        ("broken XML", docx_xml_parses, sample_docx({"word/document.xml": "<w:document><w:body>"})),
        (
            "a relationship to a missing part",
            docx_package_is_consistent,
            sample_docx({"_rels/.rels": sample_rels("word/main.xml")}),
        ),
        (
            "an empty title",
            docx_has_title,
            sample_docx({"docProps/core.xml": '<cp:coreProperties xmlns:cp="urn:x"/>'}),
        ),
        (
            "styles without headings",
            docx_defines_styles,
            sample_docx({"word/styles.xml": '<w:styles xmlns:w="%s"/>' % W[1:-1]}),
        ),
        ("five paragraphs", docx_has_enough_paragraphs, sample_docx(paragraph_count=5)),
        ("no sub-headings", docx_has_headings, sample_docx(paragraph_count=1)),
    ]
    for what, function, data in bad_documents:
        report.check(
            f"checker rejects {what}",
            None if run_quietly(function, data) else "the damage went unnoticed",
        )

    bad_list = 'const std::array<const char *, 2> DocumentFiles = {\n    "a.docx",\n};\n'
    report.check(
        "checker reads names from a list",
        None if read_list(bad_list, "DocumentFiles") == ["a.docx"] else "the list was misread",
    )
    sample_table = (
        'inline constexpr Topic Topics[] = {\n'
        '    {"Цели", "Наши цели", TopicKind::Picture, nullptr, "Image11", "Label1"},\n'
        '    // {"Старое", "Старая тема", TopicKind::Text, "text/old.txt", "Image12", "Label2"},\n'
        '    {"Кто мы", "Кто мы", TopicKind::Text, "text/about us.txt", "Image12", "Label2"},\n'
        '    {"Устав", "Устав", TopicKind::Text, "text/charter.txt", "Image13", "Label3"},\n'
        '};\n'
    )
    report.check(
        "checker reads the topic texts from a topic table",
        None if topic_text_names(sample_table) == ["about us.txt", "charter.txt"] else "the table was misread",
    )

    sample_data = (
        '// const QString GroupAddress = QStringLiteral("old@example.org");\n'
        'const QString GroupAddress = QStringLiteral("group@example.org");\n'
        'const std::array<Contact, 2> Contacts = {{\n'
        '    {QStringLiteral("Иванов"), QStringLiteral("iv@example.net"),\n'
        '     QStringLiteral("http://www.group.example.org"), QStringLiteral("сайт группы")},\n'
        '    {QStringLiteral("Петров"), GroupAddress, QStringLiteral("http://petrov.example.net"),\n'
        '     QStringLiteral("страничка")},\n'
        '}};\n'
    )
    points = group_contact_points(sample_data)
    report.check(
        "checker reads the group's addresses and sites",
        None if points == (["group@example.org", "iv@example.net"],
                           ["http://www.group.example.org", "http://petrov.example.net"])
        else f"read {points}",
    )
    addresses, sites = points or ([], [])
    good_text = (
        "Пишите на group@example.org или Иванову: iv@example.net.\n"
        "Сайт https://group.example.org/news, www.group.example.org и http://petrov.example.net.\n"
        "Волонтёрам: help@group.example.org.\n"
    )
    report.check(
        "checker accepts the group's addresses and sites",
        None if not unknown_contact_points(good_text, addresses, sites) else "a good text was rejected",
    )
    bad_texts = [
        ("an old group address", "Строка.\nПишите на old@example.org.\n", [2]),
        ("an address at another host", "Пишите на help@other.example.org.\n", [1]),
        ("a site the data does not have", "\n\nСайт: https://old.example.org.\n", [3]),
        ("a site without its scheme", "Сайт www.elsewhere.example.net\n", [1]),
    ]
    for what, text, lines in bad_texts:
        found = [number for number, _ in unknown_contact_points(text, addresses, sites)]
        report.check(f"checker rejects {what} at its line", None if found == lines else f"found at lines {found}")


def sample_rels(target: str) -> str:
    return (
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{OFFICE_DOCUMENT}" Target="{target}"/>'
        "</Relationships>"
    )


def check_topic_table(report: Report, root: pathlib.Path):
    """Check the topic table's text files; return their names in text/."""
    names = topic_files(root)
    if not report.check(
        f"{TOPIC_TABLE} names the topic texts",
        "no topic table found" if names is None else None if names else "no text files in the table",
    ):
        return []
    report.check(
        "the topic texts are distinct",
        None if len(set(names)) == len(names)
        else "repeated: " + ", ".join(sorted({n for n in names if names.count(n) > 1})),
    )
    wrong = [n for n in names if "/" in n or "\\" in n or n.startswith(".")]
    report.check(
        "the topic texts are plain file names in text/",
        None if not wrong else "not a plain file name: " + ", ".join(wrong),
    )
    check_listed(report, "every text in text/ is in the topic table", root / "text", "*.txt", names)
    check_listed(report, "every source in content/topics is in the topic table",
                 root / "content" / "topics", "*.txt", names)
    return names


def check_texts(report: Report, root: pathlib.Path, topics):
    for name in topics:
        path = root / "text" / name
        if not report.check(f"text/{name} exists", None if path.is_file() else "file not found"):
            continue
        data = path.read_bytes()
        for check_name, function in TEXT_CHECKS:
            report.run(f"text/{name} {check_name}", function, data)


def check_list(report: Report, root: pathlib.Path):
    """Check the document list; return the file names found in it."""
    source_path = root / "dialogs" / "document_list.cpp"
    header_path = root / "dialogs" / "document_list.h"
    if not report.check(
        "dialogs/document_list.cpp exists",
        None if source_path.is_file() else "file not found",
    ):
        return []
    source = source_path.read_text(encoding="utf-8")

    count = read_count(header_path.read_text(encoding="utf-8")) if header_path.is_file() else None
    report.check(
        f"dialogs/document_list.h sets DocumentCount to {DOCUMENT_COUNT}",
        None if count == DOCUMENT_COUNT else f"DocumentCount is {count}",
    )

    files = read_list(source, "DocumentFiles")
    titles = read_list(source, "DocumentTitles")
    report.check(
        f"DocumentFiles lists {DOCUMENT_COUNT} names",
        "no DocumentFiles list found" if files is None
        else None if len(files) == DOCUMENT_COUNT else f"{len(files)} names",
    )
    files = files or []
    report.check(
        "the document names are distinct",
        None if len(set(files)) == len(files)
        else "repeated: " + ", ".join(sorted({f for f in files if files.count(f) > 1})),
    )
    wrong = [f for f in files if not f.endswith(".docx") or len(f) <= 5]
    report.check(
        "the document names end in .docx",
        None if not wrong else "not a .docx name: " + ", ".join(wrong),
    )
    wrong = [f for f in files if "/" in f or "\\" in f or f.startswith(".")]
    report.check(
        "the document names are plain file names",
        None if not wrong else "not a plain file name: " + ", ".join(wrong),
    )

    report.check(
        f"DocumentTitles lists {DOCUMENT_COUNT} titles",
        "no DocumentTitles list found" if titles is None
        else None if len(titles) == DOCUMENT_COUNT else f"{len(titles)} titles",
    )
    titles = titles or []
    report.check(
        "the document titles are distinct",
        None if len(set(titles)) == len(titles) else "some titles repeat",
    )
    wrong = [t for t in titles if not t.strip() or len(t) > MAX_TITLE_CHARS or not cyrillic_count(t)]
    report.check(
        f"the document titles are Russian and at most {MAX_TITLE_CHARS} characters",
        None if not wrong else "unsuitable: " + "; ".join(repr(t) for t in wrong),
    )
    wrong = [t for t in titles if t.lower().endswith(".docx") or t in files]
    report.check(
        "the document titles are not file names",
        None if not wrong else "looks like a file name: " + "; ".join(wrong),
    )
    return files


def check_documents(report: Report, root: pathlib.Path, files):
    for name in files:
        path = root / "text" / name
        if not report.check(f"text/{name} exists", None if path.is_file() else "file not found"):
            continue
        data = path.read_bytes()
        for check_name, function in DOCX_CHECKS:
            if not report.run(f"text/{name} {check_name}", function, data) and check_name in (
                "is a zip archive",
                "contains the required parts",
                "every XML part parses",
            ):
                # The remaining checks need an intact package.
                break


def check_listed(report: Report, what: str, folder: pathlib.Path, pattern: str, names):
    """Every file of the folder that matches pattern is one of names."""
    present = {path.name for path in folder.glob(pattern)} if folder.is_dir() else set()
    extra = sorted(present - set(names))
    report.check(what, None if not extra else "not listed: " + ", ".join(extra))


def check_generated(report: Report, root: pathlib.Path, topics, files):
    """text/ holds what the generators make of the sources, when they are there."""
    content = root / "content"
    if not (content / "make_texts.py").is_file() or not (content / "make_documents.py").is_file():
        return
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(content))
    try:
        import make_documents
        import make_texts
    finally:
        sys.path.pop(0)
    # Build from this root's sources, not from wherever the generators were found.
    texts_source, documents_source = content / "topics", content / "documents"

    for name in topics:
        path = root / "text" / name
        source = texts_source / name
        if not path.is_file() or not source.is_file():
            report.check(f"text/{name} has a source", "source or text not found")
            continue
        try:
            problem = None if make_texts.convert(source) == path.read_bytes() else (
                "differs from content/topics; run content/make_texts.py"
            )
        except make_texts.BuildError as err:
            problem = str(err)
        report.check(f"text/{name} is up to date", problem)

    for name in files:
        path = root / "text" / name
        source = documents_source / (name[: -len(".docx")] + ".txt")
        if not path.is_file() or not source.is_file():
            report.check(f"text/{name} has a source", "source or document not found")
            continue
        try:
            expected = unpacked(make_documents.build(source))
            problem = None if unpacked(path.read_bytes()) == expected else (
                "differs from content/documents; run content/make_documents.py"
            )
        except (make_documents.BuildError, zipfile.BadZipFile, OSError) as err:
            problem = str(err)
        report.check(f"text/{name} is up to date", problem)


def unpacked(data: bytes):
    """Member names and contents; compression details are left out."""
    with open_zip(data) as archive:
        return [(name, archive.read(name)) for name in archive.namelist()]


def main(argv) -> int:
    if len(argv) != 2:
        print("usage: check_content.py <source-root>", file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    if not root.is_dir():
        print(f"check_content: {root} is not a folder", file=sys.stderr)
        return 2

    report = Report()
    check_the_checks(report)
    topics = check_topic_table(report, root)
    check_texts(report, root, topics)
    files = check_list(report, root)
    check_documents(report, root, files)
    check_listed(report, "every document in text/ is in the list", root / "text", "*.docx", files)
    check_generated(report, root, topics, files)
    check_contact_points(report, root)
    print(f"{report.passed} passed, {report.failed} failed")
    return 0 if report.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
