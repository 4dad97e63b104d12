#!/usr/bin/python3
"""Gives cairo's spline callbacks adapters of the right type for WebAssembly.

cairo passes two-argument line-to functions where a three-argument spline callback (closure,
point, tangent) is expected. Native code ignores the extra argument; WebAssembly checks the
signature of every indirect call and traps ("function signature mismatch"). Each such cast is
replaced by a small adapter that drops the tangent. Usage: web-cairo-spline-fix.py CAIRO_SRC_DIR
"""
import re
import sys
from pathlib import Path

CAST = r"\(cairo_spline_add_point_func_t\)\s*"
# file -> line-to functions (closure, point) cast to spline callbacks there
SITES = {
    "cairo-path-stroke-traps.c": ["line_to_dashed"],
    "cairo-path-in-fill.c": ["_cairo_in_fill_line_to"],
    "cairo-path-stroke.c": ["_cairo_stroker_line_to_dashed", "_cairo_stroker_line_to"],
    "cairo-path-fill.c": ["_cairo_filler_line_to"],
    "cairo-path-fixed.c": ["_cpf_line_to"],
}


def adapter(name):
    return (f"\nstatic cairo_status_t\n{name}_spline_cb (void *closure, const cairo_point_t *point,"
            f" const cairo_slope_t *tangent)\n{{\n    (void) tangent;\n    return {name} (closure, point);\n}}\n")


def patch(path, names):
    text = path.read_text()
    if "_spline_cb" in text:
        return
    if path.name == "cairo-path-fixed.c":
        # The user's line-to takes the user's closure; go through _cpf_line_to with cpf instead.
        text, n = re.subn(CAST + r"cpf->line_to,\s*cpf->closure,", "_cpf_line_to_spline_cb, cpf,", text)
        assert n == 1, path
    else:
        for name in names:
            text, n = re.subn(CAST + re.escape(name) + r"\b", name + "_spline_cb", text)
            assert n >= 1, (path, name)
    protos = "".join(f"static cairo_status_t {n}_spline_cb (void *, const cairo_point_t *,"
                     f" const cairo_slope_t *);\n" for n in names)
    includes = list(re.finditer(r"^#include .*$", text, re.M))
    at = includes[-1].end() + 1
    text = text[:at] + protos + text[at:] + "".join(adapter(n) for n in names)
    path.write_text(text)


src = Path(sys.argv[1])
for file, names in SITES.items():
    patch(src / file, names)
