#!/usr/bin/env python3
"""Serves the web edition's folder of static files on 127.0.0.1, as any static web server would: WebAssembly with its own type, gzip when asked."""
import argparse
import functools
import gzip
import http.server
import io
import os

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}
COMPRESSED = ('.html', '.js', '.wasm', '.data')


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        # Compressed as a static server compresses: whole files, when the
        # browser accepts gzip.
        path = self.translate_path(self.path)
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not accepts or not path.endswith(COMPRESSED) or not os.path.isfile(path):
            return super().send_head()
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), compresslevel=9)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def make_server(folder, port=0):
    """A server for `folder` on 127.0.0.1 (port 0: any free port); serve_forever runs it."""
    handler = functools.partial(SiteHandler, directory=folder)
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8080)
    args = parser.parse_args()
    server = make_server(args.folder, args.port)
    print(f'Taravelle is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops it)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
