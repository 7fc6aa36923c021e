FILE='4-verglas.ans'
