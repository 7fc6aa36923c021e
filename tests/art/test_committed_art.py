"""The committed ANSI sources are what the art tools make of the pages and the interview script.

A page or the script edited without rebuilding them fails here.
"""
import glob
import os
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'art'))
import interview  # noqa: E402
import layers  # noqa: E402

DATA_SRC = os.path.join(ROOT, 'data', 'src')
REBUILD = 'run tools/art/build_art.py'


def committed(*parts):
    with open(os.path.join(DATA_SRC, *parts), 'rb') as f:
        return f.read()


class CommittedArtMatchesItsSources(unittest.TestCase):
    def test_every_art_page_is_its_layers_encoded(self):
        pages = sorted(glob.glob(os.path.join(ROOT, 'tools', 'art', 'pages', '*.txt')))
        self.assertTrue(pages)
        for page in pages:
            name = os.path.splitext(os.path.basename(page))[0] + '.ans'
            with self.subTest(page=name), open(page, encoding='utf-8') as f:
                built = layers.to_ans(layers.parse(f.read()))
                self.assertEqual(built, committed('TARV2', name), REBUILD)

    def test_the_interview_is_its_script_laid_out(self):
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, 'interview.ans')
            interview.build(os.path.join(DATA_SRC, 'TARV1', '7-interview.txt'), target)
            with open(target, 'rb') as f:
                self.assertEqual(f.read(), committed('TARV1', '7-interview.ans'), REBUILD)


if __name__ == '__main__':
    unittest.main()
