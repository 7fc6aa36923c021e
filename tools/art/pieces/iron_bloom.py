FILE='3-iron-bloom.ans'
