"""The art pages' layer reader and encoder: glyphs in, viewer-safe bytes out."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'art'))
import layers  # noqa: E402


def page(chars, fore='', back=''):
    return 'chars\n|%s|\nfore\n|%s|\nback\n|%s|\n' % (chars, fore, back)


class ReadsEveryDrawableGlyph(unittest.TestCase):
    def test_symbols_below_space_and_the_house_read_as_their_codes(self):
        # Python's own code page 437 codec has no glyphs for these codes.
        for glyph, code in [('☺', 1), ('▬', 22), ('▲', 30), ('▼', 31), ('⌂', 127),
                            ('█', 219), ('é', 130), ('A', 65)]:
            with self.subTest(glyph=glyph):
                self.assertEqual(layers.parse(page(glyph))[0][0][0], code)

    def test_a_symbol_below_space_is_encoded_as_its_byte(self):
        line, _ = layers.encode_row(layers.parse(page('▲▼', 'WW'))[0])
        self.assertIn(b'\x1e\x1f', line)

    def test_a_glyph_outside_the_code_page_is_refused_with_its_place(self):
        with self.assertRaisesRegex(layers.LayerError, 'row 1 column 2'):
            layers.parse(page('A€'))

    def test_a_glyph_on_a_code_the_viewer_acts_on_is_refused_when_encoded(self):
        # ◙ is code 10: the viewer would take it for a line feed.
        cells = layers.parse(page('◙'))
        with self.assertRaisesRegex(layers.LayerError, 'column 1'):
            layers.encode_row(cells[0])


if __name__ == '__main__':
    unittest.main()
