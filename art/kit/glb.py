"""Writes a node tree as a glTF 2.0 binary, which is the game's space with x mirrored."""

import io
import json
import struct

import numpy as np
from PIL import Image

from kit import maths, palette

MIRROR = np.array([-1, 1, 1])
MIRROR_QUATERNION = np.array([1, -1, -1, 1])

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963
_UV_CHANNELS = ("uv", "light_uv")
_TRACK_MIRRORS = {"translation": MIRROR, "rotation": MIRROR_QUATERNION, "scale": 1}


def write(root, path):
    """Saves a model. A root with nothing but children is left out, so that those become the model's top nodes."""
    writer = Writer()
    is_group = root.mesh is None and not root.components and np.allclose(root.matrix(), np.eye(4))
    tops = [writer.node(node) for node in (root.children if is_group else [root])]
    writer.skins()
    for clip in root.clips:
        writer.clip(clip)
    writer.document["scenes"] = [{"nodes": tops}]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(writer.packed())


class Writer:
    """Collects the JSON document and the binary chunk of one file."""

    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Quillhaven art kit"}, "scene": 0}
        self.binary = bytearray()
        self.node_indices = {}
        self._material_indices = {}
        self._texture_indices = {}
        self._key_indices = {}

    def append(self, section, entry):
        """Adds an entry to one of the document's lists and returns its index."""
        self.document.setdefault(section, []).append(entry)
        return len(self.document[section]) - 1

    def accessor(self, values, dtype="float32", target=None, normalized=False, bounded=False):
        """Stores one row per element. Normalized integers are given as fractions."""
        values = np.asarray(values).reshape(len(values), -1)
        if normalized:
            values = np.round(np.clip(values, 0, 1) * np.iinfo(dtype).max)
        values = values.astype(dtype)
        entry = {
            "bufferView": self._view(values.tobytes(), target),
            "componentType": _COMPONENT_TYPES[dtype],
            "type": _ELEMENT_TYPES[values.shape[1]],
            "count": len(values),
        }
        if normalized:
            entry["normalized"] = True
        if bounded:
            entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.append("accessors", entry)

    def node(self, node):
        """Stores a node and all below it."""
        entry = {"name": node.name}
        self.node_indices[node] = self.append("nodes", entry)
        for key, value, default in (
            ("translation", maths.vector(node.at) * MIRROR, 0),
            ("rotation", maths.rotation(node.turn).as_quat() * MIRROR_QUATERNION, (0, 0, 0, 1)),
            ("scale", maths.vector(node.scale), 1),
        ):
            if not np.allclose(value, default):
                entry[key] = np.round(value, 7).tolist()
        extras = {key: getattr(node, key) for key in ("tag", "layer", "components") if getattr(node, key)}
        if not node.active:
            extras["active"] = False
        if extras:
            entry["extras"] = extras
        if node.mesh is not None:
            primitive = self._primitive(node.mesh, node.material)
            if node.skin:
                primitive["attributes"].update(self._skin_attributes(node.mesh, node.skin))
            entry["mesh"] = self.append("meshes", {"name": node.name, "primitives": [primitive]})
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return self.node_indices[node]

    def skins(self):
        """Stores the skins of the nodes stored so far."""
        indices = {}
        for node, index in self.node_indices.items():
            if node.skin is None:
                continue
            if node.skin not in indices:
                unbind = [maths.matrix(-position * MIRROR).T for position in node.skin.bind_positions]
                joints = [self.node_indices[bone] for bone in node.skin.bones]
                entry = {"joints": joints, "inverseBindMatrices": self.accessor(unbind)}
                indices[node.skin] = self.append("skins", entry)
            self.document["nodes"][index]["skin"] = indices[node.skin]

    def clip(self, clip):
        """Stores a clip, without the keys that lie between two equal ones."""
        samplers, channels = [], []
        for track in clip.tracks:
            values = np.round(track.values * _TRACK_MIRRORS[track.path], 5) + 0.0
            changes = np.diff(values, axis=0).any(axis=1)
            needed = np.concatenate([[True], changes[:-1] | changes[1:], [True]])
            times = np.linspace(0, clip.seconds, len(values))[needed]
            target = {"node": self.node_indices[track.node], "path": track.path}
            channels.append({"sampler": len(samplers), "target": target})
            samplers.append({"input": self._keys(times), "output": self._keys(values[needed])})
        events = [{"time": time, "text": text} for time, text in clip.events.items()]
        extras = {"loop": clip.loop, "events": events}
        self.append("animations", {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras})

    def packed(self):
        """The bytes of the file."""
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        if target:
            entry["target"] = target
        self.binary += data + bytes(-len(data) % 4)
        return self.append("bufferViews", entry)

    def _keys(self, values):
        """Most tracks stand still in most clips, so equal keys are stored once."""
        content = values.shape, values.tobytes()
        if content not in self._key_indices:
            self._key_indices[content] = self.accessor(values, bounded=values.ndim == 1)
        return self._key_indices[content]

    def _skin_attributes(self, mesh, skin):
        numbers = {bone.name: number for number, bone in enumerate(skin.bones)}
        weights = mesh.channels["weights"]
        joints = np.vectorize(numbers.__getitem__)(mesh.channels["bones"]) * (weights > 0)
        return {
            "JOINTS_0": self.accessor(joints, "uint8", _VERTICES),
            "WEIGHTS_0": self.accessor(weights, target=_VERTICES),
        }

    def _primitive(self, mesh, material):
        attributes = {"POSITION": self.accessor(mesh.positions * MIRROR, target=_VERTICES, bounded=True)}
        if material.needs_normals:
            normals = mesh.channels["normal"] if "normal" in mesh.channels else mesh.normals()
            attributes["NORMAL"] = self.accessor(normals * MIRROR, target=_VERTICES)
        opaque = np.column_stack([mesh.colors, np.ones(len(mesh.colors))])
        attributes["COLOR_0"] = self.accessor(opaque, "uint16", _VERTICES, normalized=True)
        # Sets are numbered without gaps, so a mesh with only light coordinates has them in the first.
        uv_sets = [channel for channel in _UV_CHANNELS if channel in mesh.channels]
        for number, channel in enumerate(uv_sets):
            uvs = mesh.channels[channel] * (1, -1) + (0, 1)
            attributes[f"TEXCOORD_{number}"] = self.accessor(uvs, target=_VERTICES)
        light_set = uv_sets.index("light_uv") if "light_uv" in uv_sets else None
        index_type = "uint16" if len(mesh.positions) < 0xFFFF else "uint32"
        indices = self.accessor(mesh.flipped().triangles.ravel(), index_type, _INDICES)
        return {"attributes": attributes, "indices": indices, "material": self._material(material, light_set)}

    def _material(self, material, light_set):
        """A lightmap names the set of coordinates it is read with, so one material may need several entries."""
        key = material, light_set
        if key not in self._material_indices:
            factor = np.round(palette.linear(material.color), 5).tolist() + [material.alpha]
            surface = {"baseColorFactor": factor, "metallicFactor": 0, "roughnessFactor": 1 - material.gloss / 2}
            extras = {"shading": material.shading, "gloss": material.gloss}
            entry = {"name": material.name, "pbrMetallicRoughness": surface, "extras": extras}
            if material.texture is not None:
                surface["baseColorTexture"] = {"index": self._texture(material.texture)}
            if material.lightmap is not None:
                if light_set is None:
                    raise ValueError(f"the material {material.name} has a lightmap, but its mesh no light coordinates")
                entry["occlusionTexture"] = {"index": self._texture(material.lightmap), "texCoord": light_set}
            if material.transparent:
                entry["alphaMode"] = "BLEND"
            self._material_indices[key] = self.append("materials", entry)
        return self._material_indices[key]

    def _texture(self, picture):
        if id(picture) not in self._texture_indices:
            png = io.BytesIO()
            Image.fromarray(np.round(np.clip(picture, 0, 1) * 255).astype("uint8")).save(png, "PNG", optimize=True)
            image = self.append("images", {"bufferView": self._view(png.getvalue()), "mimeType": "image/png"})
            self._texture_indices[id(picture)] = self.append("textures", {"source": image})
        return self._texture_indices[id(picture)]
