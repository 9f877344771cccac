break pauseHere
run
up
print empty
print numbers
print words
print atTwo
print atEnd
print beforeBegin
print firstWord
print *head
print *tail
print pooled
print pool
set print elements 2
print numbers
