"""What the scripts that compose Mirel's pictures from SVG sources share: the namespaces, the folders,
reading a source, and the palette's colour classes."""

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "content" / "mirel" / "art"


def parse(path):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    return ET.parse(path, parser).getroot()


def tag(name):
    return f"{{{SVG}}}{name}"


def palette_style():
    """The <style> of palette.svg, which every picture carries so that it is whole on its own."""
    style = parse(ART / "palette.svg").find(f"{tag('defs')}/{tag('style')}")
    if style is None:
        sys.exit("palette.svg has no <style> in its <defs>")
    return style


def settle(files, left_over, check, script):
    """Writes each picture's text to its path and removes what no source makes any more; with check,
    only fails, naming every picture that is not what its sources make, and every one left over."""
    if check:
        stale = [path for path, text in files.items() if not path.exists() or path.read_text(encoding="utf-8") != text]
        if stale or left_over:
            sys.exit(f"not what their sources make (run tools/content/{script}):\n  "
                     + "\n  ".join(str(path.relative_to(ROOT)) for path in stale + list(left_over)))
        return
    for path in left_over:
        path.unlink()
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def check_only(doc):
    """Whether the script was asked only to check (--check), its usage told by its docstring."""
    arguments = argparse.ArgumentParser(description=doc.splitlines()[0])
    arguments.add_argument("--check", action="store_true", help="only compare; write nothing")
    return arguments.parse_args().check
