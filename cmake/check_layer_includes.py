#!/usr/bin/env python3
"""Fails when a source file of one layer includes a header of a layer it does not build on.

The layers and what each links are read from src/CMakeLists.txt, so the check follows the
architecture as the build defines it.
"""
import pathlib
import re
import sys

LAYER_CALL = re.compile(r'varnelo_layer\((\w+)\s+(\w+)\s+LINKS([^)]*)\)', re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/', re.M)


def layers_below(cmake_text):
    folders, links = {}, {}
    for target, folder, linked in LAYER_CALL.findall(cmake_text):
        folders[target] = folder
        links[folder] = [name for name in linked.split() if name.startswith('varnelo_')]
    reachable = {}

    def below(folder):
        if folder not in reachable:
            reachable[folder] = {folder}
            for target in links[folder]:
                reachable[folder] |= below(folders[target])
        return reachable[folder]

    return {folder: below(folder) for folder in links}


def main(src):
    allowed = layers_below((src / 'CMakeLists.txt').read_text())
    # The host may use every layer.
    allowed['host'] = set(allowed) | {'host'}
    faults = []
    for path in sorted(src.rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        layer = path.relative_to(src).parts[0]
        for included in INCLUDE.findall(path.read_text(encoding='utf-8')):
            if included in allowed and included not in allowed.get(layer, set()):
                faults.append(f'{path.relative_to(src.parent)}: includes {included}/, '
                              f'which layer {layer} does not build on')
    print('\n'.join(faults) if faults else 'every layer includes only the layers it builds on')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(pathlib.Path(sys.argv[1])))
