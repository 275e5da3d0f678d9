#!/usr/bin/env python3
"""Writes a gzipped manual page from its template.

usage: man_page.py TEMPLATE OUT.gz VERSION DATE [PROGRAM]

@PROJECT_VERSION@ and @DIETORIX_RELEASE_DATE@ are replaced; with PROGRAM, @USAGE@ becomes the
usage the program writes to standard error when run without arguments, so the synopsis on the
page is always the one the program itself gives. The gzip stream carries no name and no time, so
that the same sources give the same bytes.
"""
import gzip
import subprocess
import sys


def roff_line(text: str) -> str:
    text = text.replace("\\", "\\e").replace("-", "\\-")
    # A line starting with a dot or an apostrophe would be read as a request.
    return "\\&" + text if text[:1] in (".", "'") else text


def usage_of(program: str) -> str:
    run = subprocess.run([program], capture_output=True, text=True, check=False)
    lines = run.stderr.splitlines()
    if "usage:" not in lines:
        sys.exit(f"{program} wrote no usage: {run.stderr!r}")
    usage = [line.strip() for line in lines[lines.index("usage:") + 1:] if line.strip()]
    if not usage:
        sys.exit(f"{program} wrote an empty usage")
    # Continuation lines (options that did not fit) are joined to the command they belong to.
    commands = []
    for line in usage:
        if line.startswith("dietorix-cli") or not commands:
            commands.append(line)
        else:
            commands[-1] += " " + line
    # Each command on its own line, its options wrapped under it with a hanging indent.
    lines = [".nh", ".ad l", ".in +4n"]
    for command in commands:
        name, _, rest = command.partition(" ")
        lines += [".ti -4n", "\\fB" + roff_line(name) + "\\fR " + roff_line(" ".join(rest.split())),
                  ".br"]
    return "\n".join(lines + [".in", ".ad", ".hy"])


def main() -> None:
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    template, out, version, date = sys.argv[1:5]
    with open(template, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@PROJECT_VERSION@", version).replace("@DIETORIX_RELEASE_DATE@", date)
    if len(sys.argv) == 6:
        page = page.replace("@USAGE@", usage_of(sys.argv[5]))
    if "@" in page.replace("\\(at", ""):
        left = [w for w in page.split() if w.startswith("@") and w.endswith("@")]
        if left:
            sys.exit(f"{template}: {left} not replaced")
    with open(out, "wb") as f:
        with gzip.GzipFile(filename="", mode="wb", fileobj=f, compresslevel=9, mtime=0) as z:
            z.write(page.encode("utf-8"))


if __name__ == "__main__":
    main()
