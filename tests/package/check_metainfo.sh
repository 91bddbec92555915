#!/bin/bash
# check_metainfo.sh METAINFO_FILE
set -u
. "$(dirname "$0")/common.sh"

appstream_check validate "$1"
finish
