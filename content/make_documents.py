#!/usr/bin/env python3
"""Build the group's word-processor documents from their plain-text sources.

Every content/documents/<name>.txt (UTF-8) becomes text/<name>.docx, a small
Office Open XML document that Word and LibreOffice Writer open.  The output is
deterministic: the same sources always give byte-identical files.

Source format, one block per line (blank lines are ignored):

    first line          the document heading
    ## Text             a sub-heading
    - Text              an item of a bulleted list
    > Text              a right-aligned line (dates, signatures, addressees)
    | a | b | c |       a table row; consecutive rows make one table, the
                        first row is the header
    anything else       an ordinary paragraph

Inside a paragraph, list item or table cell, **text** is set in bold.

    python3 content/make_documents.py           write text/*.docx
    python3 content/make_documents.py --check   only tell whether text/ is up to date
"""

import io
import pathlib
import sys
import unicodedata
import xml.etree.ElementTree as ET
import zipfile
from xml.sax.saxutils import escape

from generated_files import BuildError, write_or_check

HERE = pathlib.Path(__file__).resolve().parent
SOURCES = HERE / "documents"
TARGET = HERE.parent / "text"

AUTHOR = "Инициативная группа «Тарвелия»"
# Fixed dates keep the output reproducible.
CREATED = "2026-12-15T09:00:00Z"
ZIP_TIME = (2026, 12, 15, 9, 0, 0)

FONT = "Times New Roman"
# A4 with 3 cm on the left, 1.5 cm on the right and 2 cm at top and bottom;
# all sizes in twentieths of a point.
PAGE_WIDTH, PAGE_HEIGHT = 11906, 16838
MARGIN_LEFT, MARGIN_RIGHT, MARGIN_TOP, MARGIN_BOTTOM = 1701, 850, 1134, 1134
TEXT_WIDTH = PAGE_WIDTH - MARGIN_LEFT - MARGIN_RIGHT

W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"



def attr(value: str) -> str:
    return escape(value, {'"': "&quot;"})


# ---------------------------------------------------------------------------
# Reading a source


def parse(source: pathlib.Path):
    """Return (heading, blocks) for one source file."""
    try:
        text = source.read_text(encoding="utf-8")
    except UnicodeDecodeError as err:
        raise BuildError(f"{source}: not valid UTF-8 ({err})") from None
    text = unicodedata.normalize("NFC", text.lstrip("\ufeff"))

    lines = [(n, line.strip()) for n, line in enumerate(text.splitlines(), 1)]
    lines = [(n, line) for n, line in lines if line]
    if not lines:
        raise BuildError(f"{source}: the file is empty")
    heading = lines[0][1]
    if heading[0] in "#->|":
        raise BuildError(f"{source}:1: the first line must be the plain heading")

    blocks = []
    for number, line in lines[1:]:
        where = f"{source}:{number}"
        if line.startswith("## "):
            blocks.append(("subheading", line[3:].strip()))
        elif line.startswith("- "):
            blocks.append(("item", line[2:].strip()))
        elif line.startswith("> "):
            blocks.append(("right", line[2:].strip()))
        elif line.startswith("|"):
            if not line.endswith("|") or len(line) < 3:
                raise BuildError(f"{where}: a table row must start and end with '|'")
            cells = [cell.strip() for cell in line[1:-1].split("|")]
            if blocks and blocks[-1][0] == "table":
                rows = blocks[-1][1]
                if len(cells) != len(rows[0]):
                    raise BuildError(
                        f"{where}: {len(cells)} cells, the table has {len(rows[0])}"
                    )
                rows.append(cells)
            else:
                blocks.append(("table", [cells]))
        elif line.startswith("#"):
            raise BuildError(f"{where}: only '## ' sub-headings are allowed")
        else:
            blocks.append(("paragraph", line))
        if blocks[-1][0] != "table" and line.count("**") % 2:
            raise BuildError(f"{where}: unbalanced '**'")
    return heading, blocks


# ---------------------------------------------------------------------------
# word/document.xml


def runs(text: str, bold: bool = False) -> str:
    """Runs for text in which **...** marks bold stretches."""
    out = []
    for index, piece in enumerate(text.split("**")):
        if not piece:
            continue
        props = "<w:rPr><w:b/><w:bCs/></w:rPr>" if bold or index % 2 else ""
        out.append(f'<w:r>{props}<w:t xml:space="preserve">{escape(piece)}</w:t></w:r>')
    return "".join(out)


def paragraph(text: str, style: str = "", extra: str = "", bold: bool = False) -> str:
    props = f'<w:pStyle w:val="{style}"/>' if style else ""
    props += extra
    ppr = f"<w:pPr>{props}</w:pPr>" if props else ""
    return f"<w:p>{ppr}{runs(text, bold)}</w:p>"


def column_widths(rows) -> list:
    """Share the text width between columns by the length of their texts."""
    count = len(rows[0])
    weights = []
    for column in range(count):
        longest = max(len(row[column].replace("**", "")) for row in rows)
        weights.append(max(longest, 6) ** 0.6)
    total = sum(weights)
    widths = [int(TEXT_WIDTH * w / total) for w in weights]
    widths[-1] += TEXT_WIDTH - sum(widths)
    return widths


def table(rows) -> str:
    widths = column_widths(rows)
    out = [
        "<w:tbl><w:tblPr>"
        '<w:tblStyle w:val="TableGrid"/>'
        f'<w:tblW w:w="{TEXT_WIDTH}" w:type="dxa"/>'
        '<w:tblLayout w:type="fixed"/>'
        '<w:tblLook w:val="04A0" w:firstRow="1" w:lastRow="0" w:firstColumn="1"'
        ' w:lastColumn="0" w:noHBand="0" w:noVBand="1"/>'
        "</w:tblPr><w:tblGrid>"
    ]
    out += [f'<w:gridCol w:w="{w}"/>' for w in widths]
    out.append("</w:tblGrid>")
    for number, row in enumerate(rows):
        header = number == 0
        out.append("<w:tr>")
        if header:
            out.append("<w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>")
        else:
            out.append("<w:trPr><w:cantSplit/></w:trPr>")
        for width, cell in zip(widths, row):
            shading = '<w:shd w:val="clear" w:color="auto" w:fill="E7E6E0"/>' if header else ""
            out.append(
                f'<w:tc><w:tcPr><w:tcW w:w="{width}" w:type="dxa"/>{shading}</w:tcPr>'
                f'{paragraph(cell, "TableText", bold=header)}</w:tc>'
            )
        out.append("</w:tr>")
    out.append("</w:tbl>")
    return "".join(out)


def document_xml(heading: str, blocks) -> str:
    body = [paragraph(heading, "Heading1")]
    for index, (kind, value) in enumerate(blocks):
        following = blocks[index + 1][0] if index + 1 < len(blocks) else None
        if kind == "subheading":
            body.append(paragraph(value, "Heading2"))
        elif kind == "paragraph":
            body.append(paragraph(value))
        elif kind == "item":
            extra = '<w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr>'
            if following != "item":
                extra += '<w:spacing w:after="120"/>'
            body.append(paragraph(value, "ListBullet", extra))
        elif kind == "right":
            extra = '<w:spacing w:after="240"/>' if following != "right" else ""
            body.append(paragraph(value, "RightLine", extra))
        elif kind == "table":
            body.append(table(value))
            # Keep a little air between a table and what follows it.
            body.append('<w:p><w:pPr><w:pStyle w:val="TableText"/></w:pPr></w:p>')
    section = (
        "<w:sectPr>"
        f'<w:pgSz w:w="{PAGE_WIDTH}" w:h="{PAGE_HEIGHT}"/>'
        f'<w:pgMar w:top="{MARGIN_TOP}" w:right="{MARGIN_RIGHT}" w:bottom="{MARGIN_BOTTOM}"'
        f' w:left="{MARGIN_LEFT}" w:header="709" w:footer="709" w:gutter="0"/>'
        '<w:cols w:space="708"/>'
        "</w:sectPr>"
    )
    return (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        f'<w:document xmlns:w="{W_NS}" xmlns:r="{R_NS}"><w:body>'
        + "".join(body)
        + section
        + "</w:body></w:document>"
    )


# ---------------------------------------------------------------------------
# The fixed parts


def fonts(size: int = 0) -> str:
    sz = f'<w:sz w:val="{size}"/><w:szCs w:val="{size}"/>' if size else ""
    return (
        f'<w:rFonts w:ascii="{FONT}" w:hAnsi="{FONT}" w:eastAsia="{FONT}" w:cs="{FONT}"/>'
        + sz
    )


STYLES_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    f'<w:styles xmlns:w="{W_NS}">'
    "<w:docDefaults>"
    f'<w:rPrDefault><w:rPr>{fonts(24)}<w:lang w:val="ru-RU" w:eastAsia="ru-RU" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>'
    '<w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="264" w:lineRule="auto"/></w:pPr></w:pPrDefault>'
    "</w:docDefaults>"
    # Body text: justified, with the first line indented.
    '<w:style w:type="paragraph" w:default="1" w:styleId="Normal">'
    '<w:name w:val="Normal"/><w:qFormat/>'
    '<w:pPr><w:ind w:firstLine="567"/><w:jc w:val="both"/></w:pPr>'
    f"<w:rPr>{fonts(24)}</w:rPr>"
    "</w:style>"
    '<w:style w:type="paragraph" w:styleId="Heading1">'
    '<w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>'
    '<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="0" w:after="240"/>'
    '<w:ind w:firstLine="0"/><w:jc w:val="center"/><w:outlineLvl w:val="0"/></w:pPr>'
    f"<w:rPr>{fonts(32)}<w:b/><w:bCs/></w:rPr>"
    "</w:style>"
    '<w:style w:type="paragraph" w:styleId="Heading2">'
    '<w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>'
    '<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="240" w:after="120"/>'
    '<w:ind w:firstLine="0"/><w:jc w:val="left"/><w:outlineLvl w:val="1"/></w:pPr>'
    f"<w:rPr>{fonts(28)}<w:b/><w:bCs/></w:rPr>"
    "</w:style>"
    '<w:style w:type="paragraph" w:styleId="ListBullet">'
    '<w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/>'
    '<w:pPr><w:spacing w:after="40"/><w:ind w:left="924" w:hanging="357"/></w:pPr>'
    "</w:style>"
    '<w:style w:type="paragraph" w:styleId="RightLine">'
    '<w:name w:val="Right Line"/><w:basedOn w:val="Normal"/>'
    '<w:pPr><w:spacing w:after="0"/><w:ind w:firstLine="0"/><w:jc w:val="right"/></w:pPr>'
    "<w:rPr><w:i/><w:iCs/></w:rPr>"
    "</w:style>"
    '<w:style w:type="paragraph" w:styleId="TableText">'
    '<w:name w:val="Table Text"/><w:basedOn w:val="Normal"/>'
    '<w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/><w:ind w:firstLine="0"/>'
    '<w:jc w:val="left"/></w:pPr>'
    '<w:rPr><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr>'
    "</w:style>"
    '<w:style w:type="table" w:default="1" w:styleId="TableNormal">'
    '<w:name w:val="Normal Table"/>'
    '<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar>'
    '<w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>'
    '<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/>'
    "</w:tblCellMar></w:tblPr>"
    "</w:style>"
    '<w:style w:type="table" w:styleId="TableGrid">'
    '<w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/>'
    "<w:tblPr><w:tblBorders>"
    '<w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    '<w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    '<w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    '<w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    '<w:insideH w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    '<w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    "</w:tblBorders><w:tblCellMar>"
    '<w:top w:w="40" w:type="dxa"/><w:left w:w="85" w:type="dxa"/>'
    '<w:bottom w:w="40" w:type="dxa"/><w:right w:w="85" w:type="dxa"/>'
    "</w:tblCellMar></w:tblPr>"
    "</w:style>"
    "</w:styles>"
)

NUMBERING_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    f'<w:numbering xmlns:w="{W_NS}">'
    '<w:abstractNum w:abstractNumId="0">'
    '<w:multiLevelType w:val="singleLevel"/>'
    '<w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/>'
    '<w:lvlText w:val="\u2022"/><w:lvlJc w:val="left"/>'
    '<w:pPr><w:ind w:left="924" w:hanging="357"/></w:pPr>'
    f'<w:rPr><w:rFonts w:ascii="{FONT}" w:hAnsi="{FONT}" w:cs="{FONT}"/></w:rPr>'
    "</w:lvl></w:abstractNum>"
    '<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>'
    "</w:numbering>"
)

SETTINGS_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    f'<w:settings xmlns:w="{W_NS}">'
    '<w:defaultTabStop w:val="708"/>'
    '<w:characterSpacingControl w:val="doNotCompress"/>'
    '<w:themeFontLang w:val="ru-RU"/>'
    "</w:settings>"
)

CONTENT_TYPES_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
    '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>'
    '<Override PartName="/word/numbering.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"/>'
    '<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>'
    '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
    '<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>'
    "</Types>"
)

PACKAGE_RELS_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    f'<Relationships xmlns="{PKG_REL_NS}">'
    f'<Relationship Id="rId1" Type="{REL_TYPE}/officeDocument" Target="word/document.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>'
    f'<Relationship Id="rId3" Type="{REL_TYPE}/extended-properties" Target="docProps/app.xml"/>'
    "</Relationships>"
)

DOCUMENT_RELS_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    f'<Relationships xmlns="{PKG_REL_NS}">'
    f'<Relationship Id="rId1" Type="{REL_TYPE}/styles" Target="styles.xml"/>'
    f'<Relationship Id="rId2" Type="{REL_TYPE}/numbering" Target="numbering.xml"/>'
    f'<Relationship Id="rId3" Type="{REL_TYPE}/settings" Target="settings.xml"/>'
    "</Relationships>"
)


def core_xml(title: str) -> str:
    return (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<cp:coreProperties'
        ' xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"'
        ' xmlns:dc="http://purl.org/dc/elements/1.1/"'
        ' xmlns:dcterms="http://purl.org/dc/terms/"'
        ' xmlns:dcmitype="http://purl.org/dc/dcmitype/"'
        ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
        f"<dc:title>{escape(title)}</dc:title>"
        f"<dc:creator>{escape(AUTHOR)}</dc:creator>"
        f"<cp:lastModifiedBy>{escape(AUTHOR)}</cp:lastModifiedBy>"
        "<dc:language>ru-RU</dc:language>"
        f'<dcterms:created xsi:type="dcterms:W3CDTF">{CREATED}</dcterms:created>'
        f'<dcterms:modified xsi:type="dcterms:W3CDTF">{CREATED}</dcterms:modified>'
        "</cp:coreProperties>"
    )


APP_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"'
    ' xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
    "<Application>Tarvelia make_documents.py</Application>"
    f"<Company>{escape(AUTHOR)}</Company>"
    "<DocSecurity>0</DocSecurity>"
    "</Properties>"
)


# ---------------------------------------------------------------------------
# The package


def build(source: pathlib.Path) -> bytes:
    heading, blocks = parse(source)
    parts = [
        ("[Content_Types].xml", CONTENT_TYPES_XML),
        ("_rels/.rels", PACKAGE_RELS_XML),
        ("docProps/core.xml", core_xml(heading)),
        ("docProps/app.xml", APP_XML),
        ("word/document.xml", document_xml(heading, blocks)),
        ("word/styles.xml", STYLES_XML),
        ("word/numbering.xml", NUMBERING_XML),
        ("word/settings.xml", SETTINGS_XML),
        ("word/_rels/document.xml.rels", DOCUMENT_RELS_XML),
    ]
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, text in parts:
            data = text.encode("utf-8")
            try:
                ET.fromstring(data)
            except ET.ParseError as err:
                raise BuildError(f"{source}: {name} is not well-formed XML ({err})") from None
            info = zipfile.ZipInfo(name, date_time=ZIP_TIME)
            info.create_system = 0
            info.external_attr = 0
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
    return buffer.getvalue()


def outputs():
    sources = sorted(SOURCES.glob("*.txt"))
    if not sources:
        raise BuildError(f"{SOURCES}: no document sources found")
    for source in sources:
        name = unicodedata.normalize("NFC", source.stem) + ".docx"
        yield TARGET / name, build(source)


def main(argv) -> int:
    return write_or_check("make_documents", argv, outputs)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
