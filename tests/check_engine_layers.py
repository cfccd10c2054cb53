#!/usr/bin/env python3
"""Checks the include rules between the modules of engine/ (ARCHITECTURE.md, "Layers"): core at
the bottom asks no other module anything; content and storage stand on core; physics, audio and
render on those; anim and ui may include render too; input may include ui, physics and render.
net stands on core; analytics sends through net; ads shows its house ads with ui widgets.
engine/ never includes game/. A module without a rule here fails too: give it its place.
Usage: check_engine_layers.py ENGINE_DIR"""
import pathlib
import re
import sys

BASE = {"core", "content", "storage"}
MAY_INCLUDE = {
    "core": set(),
    "content": {"core"},
    "storage": {"core"},
    "physics": BASE,
    "audio": BASE,
    "render": BASE,
    "anim": BASE | {"render"},
    "ui": BASE | {"render"},
    "input": BASE | {"ui", "physics", "render"},
    "net": BASE,
    "analytics": BASE | {"net"},
    "ads": BASE | {"ui", "render"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.MULTILINE)


def main(engine: pathlib.Path) -> int:
    problems = []
    for path in sorted(engine.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        module = path.relative_to(engine).parts[0]
        if module not in MAY_INCLUDE:
            problems.append(f"{path}: module '{module}' has no layer rule")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            parts = included.split("/")
            if parts[0] == "game":
                problems.append(f"{path}: includes {included}: engine/ never includes game/")
            elif parts[0] == "engine" and len(parts) > 2:
                target = parts[1]
                if target != module and target not in MAY_INCLUDE[module]:
                    problems.append(f"{path}: includes {included}: {module} may not include {target}")
    for p in problems:
        print(p)
    print(f"{len(problems)} layer problem(s)" if problems else "engine layers hold")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "engine")))
