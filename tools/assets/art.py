#!/usr/bin/python3
"""Turns the SVG drawings into textures, or into one contact sheet. See docs/assets.md."""

import argparse
import concurrent.futures
import dataclasses
import hashlib
import math
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import xml.parsers.expat
from xml.sax.saxutils import escape, quoteattr

import lz4.block
import PIL.Image

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
SHARED = "shared.svg"
DEFAULT_SCALE = 2
LARGEST_TEXTURE = 4096
BUILT_SUFFIXES = (".png", ".texture")
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
NOT_INHERITED = {"id", "width", "height", "viewBox", "data-scale", "xmlns", "xmlns:xlink"}


class BrokenArt(Exception):
    pass


@dataclasses.dataclass
class Element:
    tag: str
    attributes: dict
    place: str
    content: list = dataclasses.field(default_factory=list)

    def walk(self):
        yield self
        for child in self.content:
            if isinstance(child, Element):
                yield from child.walk()

    def markup(self):
        attributes = "".join(f" {k}={quoteattr(v)}" for k, v in self.attributes.items())
        inside = "".join(c.markup() if isinstance(c, Element) else escape(c) for c in self.content)
        return f"<{self.tag}{attributes}>{inside}</{self.tag}>"

    def references(self):
        for key, value in self.attributes.items():
            yield from re.findall(r"^#(.+)" if key.endswith("href") else r"url\(#([^)]+)\)", value)


@dataclasses.dataclass
class Picture:
    name: str
    place: str
    box: tuple
    svg: str


def parse(path):
    parser = xml.parsers.expat.ParserCreate()
    stack = [Element("", {}, "")]

    def start(tag, attributes):
        element = Element(tag, attributes, f"{path}:{parser.CurrentLineNumber}")
        stack[-1].content.append(element)
        stack.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: stack.pop()
    parser.CharacterDataHandler = lambda text: stack[-1].content.append(text)
    try:
        parser.Parse(path.read_bytes(), True)
    except xml.parsers.expat.ExpatError as error:
        raise BrokenArt(f"{path}:{error.lineno}: {xml.parsers.expat.ErrorString(error.code)}")
    return stack[0].content[0]


def ids_of(root):
    found = {}
    for element in root.walk():
        name = element.attributes.get("id")
        if name and found.setdefault(name, element) is not element:
            raise BrokenArt(f"{element.place}: the id '{name}' is used twice")
    return found


def definitions_for(drawing, known):
    """Only what the drawing reaches, so that editing one picture redraws no other."""
    needed = [drawing]
    present = set(ids_of(drawing))
    for definition in needed:
        for element in definition.walk():
            for name in element.references():
                if name not in known:
                    raise BrokenArt(f"{element.place}: nothing has the id '{name}'")
                if name not in present:
                    needed.append(known[name])
                    present.update(ids_of(known[name]))
    return needed[1:]


def cut_out(name, element, box_text, root, known):
    try:
        left, top, width, height = map(float, box_text.split())
        scale = float(element.attributes.get("data-scale", DEFAULT_SCALE))
    except ValueError:
        raise BrokenArt(f"{element.place}: a box is four numbers and a scale is one")
    columns, rows = math.ceil(width * scale), math.ceil(height * scale)
    if not (0 < columns <= LARGEST_TEXTURE and 0 < rows <= LARGEST_TEXTURE):
        raise BrokenArt(f"{element.place}: no texture can be {columns} × {rows} pixels")
    style = {k: v for k, v in root.attributes.items() if k not in NOT_INHERITED}
    drawing = Element("g", style, element.place, root.content if element is root else [element])
    definitions = "".join(d.markup() for d in definitions_for(drawing, known))
    svg = (f'<svg {NAMESPACES} width="{columns}" height="{rows}" viewBox="{box_text}" '
           f'preserveAspectRatio="none"><defs>{definitions}</defs>{drawing.markup()}</svg>')
    return Picture(name, element.place, (left, top, width, height), svg)


def pictures_in(paths, art):
    shared = ids_of(parse(art / SHARED))
    for path in paths:
        root = parse(path)
        known = shared | ids_of(root)
        stem = path.relative_to(art).with_suffix("").as_posix()
        if "viewBox" in root.attributes:
            yield cut_out(stem, root, root.attributes["viewBox"], root, known)
        for element in root.walk():
            if "data-box" in element.attributes:
                if "id" not in element.attributes:
                    raise BrokenArt(f"{element.place}: a picture needs an id")
                name = f"{stem}/{element.attributes['id']}"
                yield cut_out(name, element, element.attributes["data-box"], root, known)


def draw(picture, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run(["rsvg-convert"], input=picture.svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BrokenArt(f"{picture.place}: {result.stderr.decode().strip()}")
    target.write_bytes(result.stdout)


def draw_and_pack(picture, png):
    """Also writes the form that the game draws from; see src/desktop/graphics/TextureFile.h."""
    draw(picture, png)
    with PIL.Image.open(png) as image:
        premultiplied = image.convert("RGBA").convert("RGBa")
    block = lz4.block.compress(premultiplied.tobytes(), mode="high_compression", compression=3, store_size=False)
    png.with_suffix(".texture").write_bytes(struct.pack("<II", *premultiplied.size) + block)


def for_each(pictures, action, folder):
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: action(picture, folder / f"{picture.name}.png"), pictures))


def build(art, out):
    """Writes out/NAME.png and NAME.texture for each picture that changed, and the runtime's index."""
    index = out / "pictures.tsv"
    before = set(index.read_text().splitlines()) if index.exists() else set()
    rows, stale, wanted = [], [], set()
    for picture in pictures_in(sorted(art.rglob("*.svg")), art):
        digest = hashlib.sha1(picture.svg.encode()).hexdigest()
        rows.append("\t".join([picture.name, *(f"{n:g}" for n in picture.box), digest]))
        targets = [out / f"{picture.name}{suffix}" for suffix in BUILT_SUFFIXES]
        wanted.update(targets)
        if rows[-1] not in before or not all(target.exists() for target in targets):
            stale.append(picture)
    out.mkdir(parents=True, exist_ok=True)
    for_each(stale, draw_and_pack, out)
    for orphan in {file for file in out.rglob("*") if file.suffix in BUILT_SUFFIXES} - wanted:
        orphan.unlink()
    index.write_text("".join(f"{row}\n" for row in rows))


def sheet(options):
    paths = []
    for source in options.sources:
        source = source.resolve()
        paths += sorted(source.rglob("*.svg")) if source.is_dir() else [source]
    pictures = [p for p in pictures_in(paths, ART) if re.search(options.only, p.name)]
    gap, caption = 14, 18
    x, y, row_height, cells = gap, gap, 0, []
    for picture in pictures:
        zoom = min(options.zoom, options.largest / max(picture.box[2:]))
        width, height = picture.box[2] * zoom, picture.box[3] * zoom
        if x > gap and x + width > options.width - gap:
            x, y, row_height = gap, y + row_height + caption + gap, 0
        frame = f'x="{x}" y="{y}" width="{width}" height="{height}"'
        label = "/".join(picture.name.split("/")[-2:])
        cells.append(f'<rect {frame} fill="none" stroke="#0002"/><image href="{picture.name}.png" {frame}/>'
                     f'<text x="{x}" y="{y + height + 13}" font-size="11">{escape(label)}</text>')
        x, row_height = x + max(width, 6 * len(label)) + gap, max(row_height, height)
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        for_each(pictures, draw, folder)
        (folder / "sheet.svg").write_text(
            f'<svg {NAMESPACES} width="{options.width}" height="{y + row_height + caption + gap}">'
            f'{"".join(cells)}</svg>')
        subprocess.run(["rsvg-convert", "-b", options.background, "-o", options.png, folder / "sheet.svg"],
                       check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    command = commands.add_parser("build", help="draw the textures that are out of date")
    command.add_argument("art", type=pathlib.Path)
    command.add_argument("out", type=pathlib.Path)
    command.set_defaults(run=lambda options: build(options.art, options.out))
    command = commands.add_parser("sheet", help="show files or folders of art side by side")
    command.add_argument("png")
    command.add_argument("sources", nargs="+", type=pathlib.Path)
    command.add_argument("--only", default="", help="a regular expression that the names must match")
    command.add_argument("--zoom", type=float, default=1)
    command.add_argument("--largest", type=float, default=700, help="larger pictures are shrunk to this")
    command.add_argument("--width", type=int, default=1600)
    command.add_argument("--background", default="#fbf1dc")
    command.set_defaults(run=sheet)
    options = parser.parse_args()
    try:
        options.run(options)
    except BrokenArt as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
