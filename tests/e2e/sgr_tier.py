"""Names the colour tier of a terminal output stream (stdin, raw bytes):
"24-bit" when it sets colours as RGB (38;2 / 48;2), "256" for palette
indexes (38;5 / 48;5), "16" for the basic and bright codes (30-37, 40-47,
90-97, 100-107), "none" when it sets no colour at all. With --seven-bit it
also fails (exit 1) when a byte of the stream is above 127."""
import re
import sys

data = sys.stdin.buffer.read()
params = [m.group(1).decode() for m in re.finditer(rb"\x1b\[([0-9;:]*)m", data)]

def codes(p):
    return [int(c) for c in re.split("[;:]", p) if c.isdigit()]

tier = "none"
if any(re.search(r"(^|;)[34]8[;:]2[;:]", p) for p in params):
    tier = "24-bit"
elif any(re.search(r"(^|;)[34]8[;:]5[;:]", p) for p in params):
    tier = "256"
elif any(30 <= c <= 47 or 90 <= c <= 107 for p in params for c in codes(p)):
    tier = "16"
print(tier)
if "--seven-bit" in sys.argv[1:] and any(b > 127 for b in data):
    sys.exit(1)
