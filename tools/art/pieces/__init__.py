"""The five ranked works, in menu order."""
from pieces import hollow_sun, tidewalker, iron_bloom, verglas, night_ferry

ALL = [hollow_sun, tidewalker, iron_bloom, verglas, night_ferry]
