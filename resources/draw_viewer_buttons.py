#!/usr/bin/env python3
# Draws the nine 16 x 16 button images of the document viewer into images/ beside this
# file: next and previous page, fit to the width and the whole image, turn left, right
# and half, mirror left to right and top to bottom. Run it again after a change.
import math
import os
import struct
import zlib

N=16
def png(path, px):
    raw=b''.join(b'\x00'+bytes(sum(([*px[y][x]] for x in range(N)),[])) for y in range(N))
    def chunk(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)
    data=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',N,N,8,6,0,0,0))+chunk(b'IDAT',zlib.compress(raw,9))+chunk(b'IEND',b'')
    open(path,'wb').write(data)
C=(40,70,140,255); T=(0,0,0,0)
def canvas(): return [[T]*N for _ in range(N)]
def dot(c,x,y):
    if 0<=x<N and 0<=y<N: c[y][x]=C
def line(c,x0,y0,x1,y1):
    n=max(abs(x1-x0),abs(y1-y0))*2+1
    for i in range(n+1):
        t=i/n; dot(c,round(x0+(x1-x0)*t),round(y0+(y1-y0)*t))
def tri(c,pts):
    xs=[p[0] for p in pts]; ys=[p[1] for p in pts]
    for y in range(min(ys),max(ys)+1):
        for x in range(min(xs),max(xs)+1):
            def s(a,b): return (b[0]-a[0])*(y-a[1])-(b[1]-a[1])*(x-a[0])
            d=[s(pts[0],pts[1]),s(pts[1],pts[2]),s(pts[2],pts[0])]
            if all(v>=0 for v in d) or all(v<=0 for v in d): dot(c,x,y)
def page(c):
    line(c,3,1,10,1); line(c,3,1,3,14); line(c,3,14,12,14); line(c,12,4,12,14); line(c,10,1,12,4)
def arc(c,cx,cy,r,a0,a1):
    for i in range(60):
        a=math.radians(a0+(a1-a0)*i/59); dot(c,round(cx+r*math.cos(a)),round(cy-r*math.sin(a)))
icons={}
c=canvas(); page(c); tri(c,[(5,7),(10,7),(7,12)]) ; line(c,7,4,7,8); line(c,8,4,8,8); icons['19702_next_page']=c
c=canvas(); page(c); tri(c,[(5,9),(10,9),(7,4)]); line(c,7,8,7,12); line(c,8,8,8,12); icons['19704_previous_page']=c
c=canvas(); line(c,1,3,1,12); line(c,14,3,14,12); line(c,3,7,12,7); line(c,3,8,12,8); tri(c,[(2,7),(5,4),(5,11)]); tri(c,[(13,7),(10,4),(10,11)]); icons['19706_fit_width']=c
c=canvas(); line(c,3,1,12,1); line(c,3,14,12,14); line(c,7,3,7,12); line(c,8,3,8,12); tri(c,[(7,2),(4,5),(11,5)]); tri(c,[(7,13),(4,10),(11,10)]); icons['19708_fit_whole']=c
c=canvas(); arc(c,8,8,5,-200,90); arc(c,8,8,6,-200,90); tri(c,[(8,0),(8,5),(4,2)]); icons['19710_turn_left']=c
c=canvas(); arc(c,8,8,5,90,380); arc(c,8,8,6,90,380); tri(c,[(7,0),(7,5),(11,2)]); icons['19712_turn_right']=c
c=canvas(); arc(c,8,8,5,0,180); arc(c,8,8,6,0,180); tri(c,[(0,8),(5,8),(2,12)]); line(c,8,10,8,14); icons['19714_half_turn']=c
c=canvas(); line(c,7,0,7,15); tri(c,[(1,8),(5,4),(5,12)]); tri(c,[(14,8),(10,4),(10,12)]); icons['19716_mirror_left_right']=c
c=canvas(); line(c,0,7,15,7); tri(c,[(8,1),(4,5),(12,5)]); tri(c,[(8,14),(4,10),(12,10)]); icons['19718_mirror_top_bottom']=c
out=os.path.join(os.path.dirname(os.path.abspath(__file__)),'images')
for k,v in icons.items(): png(os.path.join(out,k+'.png'),v)
