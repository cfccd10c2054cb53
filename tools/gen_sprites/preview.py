#!/usr/bin/env python3
"""Contact sheet of sprites as the game sees them: each SVG is read by the game's own image
library (SDL2_image, through ctypes), so what reads badly here reads badly in the game.
For looking only; nothing in the build runs it.

    python3 tools/gen_sprites/preview.py OUT.png FILE_OR_DIR... [--cell 128] [--cols 8]

Files are laid out row by row in the order given (directories sorted), on a mid grey with a
darker cell behind each sprite, every sprite scaled to fit its cell.
"""

import argparse
import ctypes
import os
import sys

ARGB8888 = 0x16362004
BLEND = 1


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                ("w", ctypes.c_int), ("h", ctypes.c_int)]


def libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sp = ctypes.POINTER(Surface)
    img.IMG_Load.restype = sp
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    img.IMG_SavePNG.argtypes = [sp, ctypes.c_char_p]
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = sp
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_uint32]
    sdl.SDL_FillRect.argtypes = [sp, ctypes.POINTER(Rect), ctypes.c_uint32]
    sdl.SDL_UpperBlitScaled.argtypes = [sp, ctypes.POINTER(Rect), sp, ctypes.POINTER(Rect)]
    sdl.SDL_ConvertSurfaceFormat.restype = sp
    sdl.SDL_ConvertSurfaceFormat.argtypes = [sp, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_SetSurfaceBlendMode.argtypes = [sp, ctypes.c_int]
    sdl.SDL_FreeSurface.argtypes = [sp]
    return sdl, img


def collect(items):
    files = []
    for item in items:
        if os.path.isdir(item):
            for root, _, names in sorted(os.walk(item)):
                files += [os.path.join(root, n) for n in sorted(names) if n.endswith(".svg")]
        else:
            files.append(item)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("inputs", nargs="+")
    parser.add_argument("--cell", type=int, default=128)
    parser.add_argument("--cols", type=int, default=8)
    args = parser.parse_args()
    files = collect(args.inputs)
    if not files:
        sys.exit("preview: no SVG files")
    sdl, img = libraries()
    cols = min(args.cols, len(files))
    rows = (len(files) + cols - 1) // cols
    pad = 4
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, cols * (args.cell + pad) + pad,
                                               rows * (args.cell + pad) + pad, 32, ARGB8888)
    sdl.SDL_FillRect(sheet, None, 0xFF8C8C94)
    for i, path in enumerate(files):
        x = pad + (i % cols) * (args.cell + pad)
        y = pad + (i // cols) * (args.cell + pad)
        sdl.SDL_FillRect(sheet, ctypes.byref(Rect(x, y, args.cell, args.cell)), 0xFFB9BCC4)
        loaded = img.IMG_Load(path.encode())
        if not loaded:
            print(f"preview: cannot read {path}", file=sys.stderr)
            continue
        src = sdl.SDL_ConvertSurfaceFormat(loaded, ARGB8888, 0)
        sdl.SDL_FreeSurface(loaded)
        sdl.SDL_SetSurfaceBlendMode(src, BLEND)
        w, h = src.contents.w, src.contents.h
        k = min(args.cell / w, args.cell / h)
        dw, dh = max(1, int(w * k)), max(1, int(h * k))
        dst = Rect(x + (args.cell - dw) // 2, y + (args.cell - dh) // 2, dw, dh)
        sdl.SDL_UpperBlitScaled(src, None, sheet, ctypes.byref(dst))
        sdl.SDL_FreeSurface(src)
        print(f"{i:3d} {path}")
    if img.IMG_SavePNG(sheet, args.out.encode()) != 0:
        sys.exit(f"preview: cannot write {args.out}")


if __name__ == "__main__":
    main()
