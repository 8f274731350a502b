"""What every model is made with: colours, meshes, shapes, nodes, the file writer and the bridge to Blender."""
