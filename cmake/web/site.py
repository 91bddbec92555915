"""The site's own texts, written once the program and the font are built:
the page, its style sheet, its manifest and its service worker.

    site.py SITE [--set NAME=VALUE]... [--set-file NAME=PATH]... [--template FILE.in]... [--file NAME]...

Each template is written into SITE under its name less .in, its @NAME@s
replaced by the values set (or the text of the file set, for a value
made as the site is built) and by NOVELION_VERSION, a digest of every
template and every file named (files already in SITE: the program, the
font, the icons). Every name the page loads carries the version (name?v=),
so a browser that has kept one version's files is never given another's in
their place. The service worker's template, novelion-sw.js.in, gets
NOVELION_FILES as well: the page and every file it keeps, with their
digests as a fetch checks them (the page's own has none, since a host may
add to it).
"""
import argparse
import base64
import hashlib
import json
import os
import re
import sys

SERVICE_WORKER = 'novelion-sw.js'
PAGE = 'index.html'


def fill(text, values, where):
    def value(match):
        if match[1] not in values:
            sys.exit(f'site.py: {where} names @{match[1]}@, which has no value')
        return values[match[1]]
    return re.sub(r'@([A-Z0-9_]+)@', value, text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--set', action='append', default=[])
    parser.add_argument('--set-file', action='append', default=[])
    parser.add_argument('--template', action='append', default=[])
    parser.add_argument('--file', action='append', default=[])
    args = parser.parse_args()
    values = dict(setting.split('=', 1) for setting in args.set)
    for setting in args.set_file:
        name, path = setting.split('=', 1)
        with open(path, encoding='utf-8') as source:
            values[name] = source.read().strip()

    templates = {}
    for path in args.template:
        with open(path, encoding='utf-8') as source:
            templates[os.path.basename(path).removesuffix('.in')] = source.read()
    files = {}
    for name in args.file:
        with open(os.path.join(args.site, name), 'rb') as file:
            files[name] = file.read()

    digest = hashlib.sha256(json.dumps(values, sort_keys=True).encode('utf-8'))
    for name, data in [*((n, t.encode('utf-8')) for n, t in templates.items()), *files.items()]:
        digest.update(f'{name}\0{len(data)}\0'.encode('utf-8'))
        digest.update(data)
    version = digest.hexdigest()[:16]
    values['NOVELION_VERSION'] = version

    written = {}
    for name, text in templates.items():
        if name != SERVICE_WORKER:
            written[name] = fill(text, values, name).encode('utf-8')
    kept = [['./', '']]
    for name, data in [*written.items(), *files.items()]:
        if name != PAGE:
            integrity = 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode('ascii')
            kept.append([f'{name}?v={version}', integrity])
    if SERVICE_WORKER in templates:
        values['NOVELION_FILES'] = '[\n' + ',\n'.join(f'  {json.dumps(pair)}' for pair in kept) + ',\n]'
        written[SERVICE_WORKER] = fill(templates[SERVICE_WORKER], values, SERVICE_WORKER).encode('utf-8')
    for name, data in written.items():
        with open(os.path.join(args.site, name), 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main()
