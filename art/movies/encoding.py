"""Mixes a movie's sound and writes it with the frames as H.264 and AAC."""

import subprocess
from pathlib import Path
from tempfile import TemporaryDirectory

import sounds
from workshop import made

from .film import FRAME_RATE, SIZE, frames

BIRDS_GAIN = 0.8
PICTURE = (
    "-vf scale=out_color_matrix=bt709,format=yuv420p -colorspace bt709 -color_primaries bt709 -color_trc bt709"
    " -c:v libx264 -preset slow -crf 29 -bf 8 -g 600 -threads 4"
)
SOUND = "-c:a aac -b:a 64k"


def _mix(movie):
    """A filter graph over the inputs that follow the frames: music, birds, and then each cue."""
    chains = ["[1]anull", f"[2]volume={BIRDS_GAIN},afade=in:d=0.5,afade=out:st={movie.seconds - 1}:d=1"]
    chains += [f"[{3 + n}]adelay={round(moment * 1000)}" for n, (moment, _) in enumerate(movie.cues)]
    labels = [f"[layer{n}]" for n in range(len(chains))]
    together = f"{''.join(labels)}amix={len(labels)}:duration=first:normalize=0,alimiter=limit=0.9:level=0"
    return ";".join([*(chain + label for chain, label in zip(chains, labels)), together])


def encode(movie, path):
    with TemporaryDirectory() as scratch:
        music = Path(scratch) / "music.wav"
        sounds.make_music(music, movie.seconds, movie.mood)
        command = f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {SIZE[0]}x{SIZE[1]} -r {FRAME_RATE} -i -".split()
        for source in (music, made.file("BirdsSing"), *(made.file(key) for _, key in movie.cues)):
            command += ["-i", source]
        command += ["-filter_complex", _mix(movie), *PICTURE.split(), *SOUND.split(), "-bitexact", path]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in frames(movie):
                encoder.stdin.write(frame.tobytes())
        if encoder.returncode:
            raise subprocess.CalledProcessError(encoder.returncode, command)
