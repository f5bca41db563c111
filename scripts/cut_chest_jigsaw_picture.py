# Cuts the chest jigsaw's garden picture (assets/sprites/chest_jigsaw) into its 3 x 3 pieces, the
# finished cells the slots show, the faded board and the slot light. Run it after changing the
# picture: python3 scripts/cut_chest_jigsaw_picture.py
import os
W, H = 960, 720
COLS, ROWS = 3, 3
CW, CH = W // COLS, H // ROWS
SW, SH = 280, 210  # drawn size of a cell, pixels (100 a world unit)
K = SW / CW
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'sprites', 'chest_jigsaw')
os.makedirs(OUT, exist_ok=True)

DEFS = '''<defs>
    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#8FD3FF"/><stop offset="1" stop-color="#DDF3FF"/>
    </linearGradient>
    <linearGradient id="hill" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#7BE08F"/><stop offset="1" stop-color="#4FBF6A"/>
    </linearGradient>
    <linearGradient id="grass" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#6AD47E"/><stop offset="1" stop-color="#3FA85A"/>
    </linearGradient>
  </defs>'''

def flower(x, y, petal, r=16):
    s = ''
    for dx, dy in ((0, -r), (r, 0), (0, r), (-r, 0)):
        s += f'<circle cx="{x+dx}" cy="{y+dy}" r="{r*0.8:.1f}" fill="{petal}"/>'
    s += f'<circle cx="{x}" cy="{y}" r="{r*0.6:.1f}" fill="#FFD23F"/>'
    return f'<line x1="{x}" y1="{y+r}" x2="{x}" y2="{y+r+46}" stroke="#2E8B47" stroke-width="6" stroke-linecap="round"/>' + s

CONTENT = f'''
  <rect width="{W}" height="{H}" fill="url(#sky)"/>
  <circle cx="800" cy="120" r="78" fill="#FFE066"/>
  <circle cx="800" cy="120" r="58" fill="#FFD23F"/>
  <g stroke="#FFD23F" stroke-width="10" stroke-linecap="round">
    <line x1="800" y1="14" x2="800" y2="-10"/><line x1="690" y1="120" x2="664" y2="120"/>
    <line x1="722" y1="42" x2="704" y2="24"/><line x1="722" y1="198" x2="704" y2="216"/>
    <line x1="878" y1="198" x2="896" y2="216"/><line x1="878" y1="42" x2="896" y2="24"/>
  </g>
  <circle cx="780" cy="108" r="7" fill="#7A4B2A"/><circle cx="820" cy="108" r="7" fill="#7A4B2A"/>
  <path d="M774 134 Q800 156 826 134" fill="none" stroke="#7A4B2A" stroke-width="6" stroke-linecap="round"/>
  <g fill="#FFFFFF">
    <ellipse cx="170" cy="110" rx="90" ry="38"/><ellipse cx="120" cy="90" rx="50" ry="40"/>
    <ellipse cx="215" cy="84" rx="56" ry="46"/>
    <ellipse cx="480" cy="70" rx="70" ry="28"/><ellipse cx="450" cy="54" rx="40" ry="30"/>
    <ellipse cx="510" cy="52" rx="44" ry="34"/>
  </g>
  <path d="M0 330 Q200 220 420 310 Q640 220 960 300 L960 720 L0 720 Z" fill="url(#hill)"/>
  <path d="M0 420 Q300 360 520 410 Q760 360 960 400 L960 720 L0 720 Z" fill="url(#grass)"/>
  <g>
    <rect x="150" y="250" width="44" height="170" rx="12" fill="#A8683A"/>
    <circle cx="172" cy="220" r="92" fill="#3FA85A"/>
    <circle cx="118" cy="250" r="58" fill="#4FBF6A"/><circle cx="228" cy="244" r="62" fill="#4FBF6A"/>
    <circle cx="172" cy="170" r="60" fill="#5DD37A"/>
    <circle cx="130" cy="210" r="13" fill="#FF5C9E"/><circle cx="206" cy="190" r="13" fill="#FF5C9E"/>
    <circle cx="178" cy="262" r="13" fill="#FF5C9E"/><circle cx="236" cy="262" r="12" fill="#FF5C9E"/>
  </g>
  <g>
    <rect x="560" y="300" width="230" height="160" fill="#FFF1DC" stroke="#C7834B" stroke-width="8"/>
    <path d="M540 308 L675 200 L810 308 Z" fill="#FF7FB0" stroke="#D93A7C" stroke-width="8" stroke-linejoin="round"/>
    <rect x="648" y="370" width="56" height="90" rx="10" fill="#C7834B"/>
    <circle cx="692" cy="418" r="6" fill="#FFD23F"/>
    <rect x="584" y="336" width="46" height="42" rx="6" fill="#8FD3FF" stroke="#C7834B" stroke-width="6"/>
    <rect x="722" y="336" width="46" height="42" rx="6" fill="#8FD3FF" stroke="#C7834B" stroke-width="6"/>
  </g>
  <path d="M676 462 Q640 560 560 720 L700 720 Q720 580 704 462 Z" fill="#F2D6A8"/>
  <g fill="#FFFFFF" stroke="#D8C3A5" stroke-width="4">
    {''.join(f'<path d="M{x} 560 L{x} 500 L{x+14} 484 L{x+28} 500 L{x+28} 560 Z"/>' for x in range(0, 520, 48))}
    <rect x="0" y="514" width="520" height="14"/>
  </g>
  {flower(70, 600, '#FF5C9E')}{flower(180, 630, '#B79BE8')}{flower(300, 605, '#4FB6FF')}
  {flower(420, 640, '#FF5C9E')}{flower(780, 600, '#B79BE8')}{flower(880, 640, '#FF5C9E')}
  {flower(840, 520, '#4FB6FF', 13)}{flower(470, 520, '#FFFFFF', 13)}
  <g transform="translate(360 200) rotate(-12)">
    <ellipse cx="-18" cy="-10" rx="22" ry="16" fill="#B79BE8"/><ellipse cx="18" cy="-10" rx="22" ry="16" fill="#B79BE8"/>
    <ellipse cx="-14" cy="12" rx="14" ry="11" fill="#FF7FB0"/><ellipse cx="14" cy="12" rx="14" ry="11" fill="#FF7FB0"/>
    <rect x="-4" y="-22" width="8" height="42" rx="4" fill="#5A3E8A"/>
  </g>
'''

def svg(width, height, viewbox, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{viewbox}">\n'
            f'  {DEFS}\n{body}\n</svg>\n')

def write(name, text):
    open(os.path.join(OUT, name), 'w').write(text)

# The whole picture (the video's and the hint's).
write('garden.svg', svg(W, H, f'0 0 {W} {H}', CONTENT))
# Each cell: the piece (with a white frame and a soft edge) and the finished picture (seamless).
for r in range(ROWS):
    for c in range(COLS):
        x, y = c * CW, r * CH
        n = r * COLS + c + 1
        write(f'cell{n}.svg', svg(SW, SH, f'{x} {y} {CW} {CH}', CONTENT))
        frame = (f'<rect x="{x+4}" y="{y+4}" width="{CW-8}" height="{CH-8}" rx="14" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
                 f'<rect x="{x+1}" y="{y+1}" width="{CW-2}" height="{CH-2}" rx="16" fill="none" stroke="#7A4B2A" stroke-opacity="0.35" stroke-width="3"/>')
        write(f'piece{n}.svg', svg(SW, SH, f'{x} {y} {CW} {CH}', CONTENT + frame))

# The board: a wooden frame around a faded copy of the picture with its 3 x 3 cells marked.
B = 30
lines = ''.join(f'<line x1="{c*CW}" y1="0" x2="{c*CW}" y2="{H}"/>' for c in range(1, COLS)) + \
        ''.join(f'<line x1="0" y1="{r*CH}" x2="{W}" y2="{r*CH}"/>' for r in range(1, ROWS))
board = (f'<rect x="{-B}" y="{-B}" width="{W+2*B}" height="{H+2*B}" rx="26" fill="#C7834B"/>'
         f'<rect x="{-B+8}" y="{-B+8}" width="{W+2*B-16}" height="{H+2*B-16}" rx="20" fill="#E4AC72"/>'
         f'{CONTENT}<rect width="{W}" height="{H}" fill="#FFF8EE" fill-opacity="0.78"/>'
         f'<g stroke="#C7834B" stroke-width="4" stroke-dasharray="14 10" stroke-opacity="0.7">{lines}</g>'
         f'<rect width="{W}" height="{H}" fill="none" stroke="#A8683A" stroke-width="6"/>')
write('board.svg', svg(round((W + 2 * B) * K), round((H + 2 * B) * K), f'{-B} {-B} {W+2*B} {H+2*B}', board))

# The slot's light: a glowing frame of one cell.
write('slot_glow.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" width="{SW}" height="{SH}" viewBox="0 0 {CW} {CH}">
  <rect x="6" y="6" width="{CW-12}" height="{CH-12}" rx="16" fill="#FFF4A8" fill-opacity="0.55" stroke="#FFD23F" stroke-width="12"/>
  <rect x="16" y="16" width="{CW-32}" height="{CH-32}" rx="10" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.8"/>
</svg>
''')
