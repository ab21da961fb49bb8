# The device tree models (VeskModel) and the device tree control (VeskComponent).
target_sources(simhost PRIVATE
)
