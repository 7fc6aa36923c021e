"""The committed ANSI sources are what the art tools make of the pages and the interview script.

A page or the script edited without rebuilding them fails here.
"""
import os
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'art'))
import build_art  # noqa: E402
import interview  # noqa: E402

DATA_SRC = os.path.join(ROOT, 'data', 'src')
REBUILD = 'run tools/art/build_art.py'


def committed(*parts):
    with open(os.path.join(DATA_SRC, *parts), 'rb') as f:
        return f.read()


class CommittedArtMatchesItsSources(unittest.TestCase):
    def test_every_art_page_is_its_layers_encoded(self):
        pages = build_art.pages()
        self.assertTrue(pages)
        for page, name in pages:
            with self.subTest(page=name):
                built, _ = build_art.encode_page(page)
                self.assertEqual(built, committed('TARV2', name), REBUILD)

    def test_the_interview_is_its_script_laid_out(self):
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, 'interview.ans')
            script, _ = build_art.interview_paths(DATA_SRC)
            interview.build(script, target)
            with open(target, 'rb') as f:
                self.assertEqual(f.read(), committed('TARV1', '7-interview.ans'), REBUILD)


if __name__ == '__main__':
    unittest.main()
