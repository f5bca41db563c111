# The peer scene (the workload other engines are compared on), for the peer engine: 1,000
# sprites of one 64 x 64 texture turning at 90 degrees a second on circles of 50 px, drawn in
# index order with the 2D renderer's blending and nearest filtering; 200 dynamic circles of
# 16 px, not drawn, falling into a box of four static walls whose inner faces are the view's
# edges. The layout comes from the CSV named by the first argument after "--". Frames 61 to
# 600 are timed, from the end of frame 60's present to the end of frame 600's present:
#   us_per_frame=<x> steps=<physics steps> sprites=<count> renderer=GLES2
extends Node2D

const FRAMES = 600
const UNTIMED_FRAMES = 60
const FRAME_SECONDS = 1.0 / 60.0
const SIDE = 64

var sprites = []
var phases = []
var bases = []
var frame = 0
var steps = 0
var timed_from = 0


func _ready():
	var layout_path = ""
	for argument in OS.get_cmdline_args():
		if argument.ends_with(".csv"):
			layout_path = argument
	var file = File.new()
	if layout_path == "" or file.open(layout_path, File.READ) != OK:
		printerr("peer_scene: pass the layout CSV after --")
		get_tree().quit(1)
		return
	var texture = make_texture()
	var material = PhysicsMaterial.new()
	material.bounce = 0.3
	material.friction = 1.0
	add_wall(Vector2(-32, 960), Vector2(64, 2048), material)
	add_wall(Vector2(1080 + 32, 960), Vector2(64, 2048), material)
	add_wall(Vector2(540, -32), Vector2(1208, 64), material)
	add_wall(Vector2(540, 1920 + 32), Vector2(1208, 64), material)
	file.get_csv_line()  # the header
	while not file.eof_reached():
		var row = file.get_csv_line()
		if row.size() < 5:
			continue
		var at = Vector2(float(row[2]), float(row[3]))
		if row[0] == "S":
			var sprite = Sprite.new()
			sprite.texture = texture
			add_child(sprite)
			sprites.append(sprite)
			bases.append(at)
			phases.append(float(row[4]))
		elif row[0] == "B":
			add_ball(at, material)
	file.close()
	place_sprites(FRAME_SECONDS)


# r = x / 63, g = y / 63, b = 0.6, a = 1; nearest filtering, no mipmaps, no repeat.
func make_texture():
	var image = Image.new()
	image.create(SIDE, SIDE, false, Image.FORMAT_RGBA8)
	image.lock()
	for y in range(SIDE):
		for x in range(SIDE):
			image.set_pixel(x, y, Color(x / 63.0, y / 63.0, 0.6, 1.0))
	image.unlock()
	var texture = ImageTexture.new()
	texture.create_from_image(image, 0)
	return texture


func add_wall(center, size, material):
	var wall = StaticBody2D.new()
	wall.position = center
	wall.physics_material_override = material
	var shape = CollisionShape2D.new()
	shape.shape = RectangleShape2D.new()
	shape.shape.extents = size / 2
	wall.add_child(shape)
	add_child(wall)


func add_ball(at, material):
	var ball = RigidBody2D.new()
	ball.position = at
	ball.mass = 1.0
	ball.physics_material_override = material
	var shape = CollisionShape2D.new()
	shape.shape = CircleShape2D.new()
	shape.shape.radius = 16
	ball.add_child(shape)
	add_child(ball)


func place_sprites(t):
	for i in range(sprites.size()):
		var angle = phases[i] + t * PI * 0.5
		sprites[i].position = bases[i] + Vector2(cos(angle), sin(angle)) * 50.0
		sprites[i].rotation = angle


func _physics_process(_delta):
	steps += 1


# A frame's process step runs after its physics step and before its draw and present; the one
# of frame 61 starts right after frame 60's present.
func _process(_delta):
	frame += 1
	if frame == UNTIMED_FRAMES + 1:
		timed_from = OS.get_ticks_usec()
	elif frame == FRAMES + 1:
		var micros = OS.get_ticks_usec() - timed_from
		var driver = "GLES2" if OS.get_current_video_driver() == OS.VIDEO_DRIVER_GLES2 else "GLES3"
		# This frame's physics step has run already: frame 600's count is one less.
		print("us_per_frame=%.1f steps=%d sprites=%d renderer=%s" % [
			float(micros) / (FRAMES - UNTIMED_FRAMES), steps - 1, sprites.size(), driver])
		get_tree().quit()
		return
	place_sprites(frame * FRAME_SECONDS)
