"""The page's script, novelion.js: the program's WebAssembly written into the
script emscripten made for it, so that it is compiled as the script runs.

    program.py SCRIPT.js PROGRAM.wasm OUTPUT.js

The page needs the program compiled, the form built and the focus in its
box before the document's load event, when a screen reader decides whether
to read the page from its top; a program fetched as a file of its own
starts after that event. Inside the script, emscripten would write it as
base64, which Brotli packs a quarter worse than the bytes themselves. Here
each byte is one character of a string (the script is UTF-8, as the page
is: a byte above 127 takes two), given to emscripten's runtime as
Module.wasmBinary, which it compiles in place of fetching its file.
"""
import sys

# In a double-quoted string every character stands for itself but these,
# and the ones that would end the line.
ESCAPES = {'\\': '\\\\', '"': '\\"', '\n': '\\n', '\r': '\\r'}


def main(script, program, output):
    with open(script, encoding='utf-8') as source:
        runtime = source.read()
    with open(program, 'rb') as source:
        wasm = source.read()
    if not wasm.startswith(b'\0asm'):
        sys.exit(f'program.py: {program} is not WebAssembly')
    text = ''.join(ESCAPES.get(chr(byte), chr(byte)) for byte in wasm)
    with open(output, 'w', encoding='utf-8', newline='\n') as out:
        # A plain loop: Uint8Array.from with a function takes three times
        # as long, on the way to the first frame.
        out.write('var Module={wasmBinary:function(s){for(var b=new Uint8Array(s.length),i=0;i<s.length;i++)'
                  f'b[i]=s.charCodeAt(i);return b}}("{text}")}};\n')
        out.write(runtime)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
