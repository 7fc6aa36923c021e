FILE='5-night-ferry.ans'
