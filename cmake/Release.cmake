# SPDX-License-Identifier: GPL-3.0-or-later
# The release: the project's version (CMakeLists.txt), with its date and what it brought from NEWS,
# written into the files the build makes from dist/: the software-centre metadata's <releases>, the
# Debian changelog and the manual page's header. NEWS lists the releases newest first, each under a
# line "Orvanta VERSION, YYYY-MM-DD" with its items ("* " and lines indented by two); the version
# being built must be the first.
set(ORVANTA_ID org.example.orvanta) # the reverse-DNS name of the desktop entry and the metadata
set(ORVANTA_MAINTAINER "Orvanta team <team@example.org>")
set(news ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(READ ${news} text)
# Its semicolons stand aside while CMake splits it into a list of lines (at semicolons).
string(REPLACE ";" "@semicolon@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# Each release's date, its items joined into one line each, and its lines as NEWS wraps them.
set(releases)
foreach(line IN LISTS lines)
    if(line MATCHES "^Orvanta ([0-9.]+), ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(release ${CMAKE_MATCH_1})
        list(APPEND releases ${release})
        set(date_${release} ${CMAKE_MATCH_2})
    elseif(releases AND line MATCHES "^\\* (.+)$")
        list(APPEND items_${release} "${CMAKE_MATCH_1}")
        list(APPEND lines_${release} "${line}")
    elseif(releases AND line MATCHES "^  (.+)$" AND items_${release})
        list(POP_BACK items_${release} item)
        list(APPEND items_${release} "${item} ${CMAKE_MATCH_1}")
        list(APPEND lines_${release} "${line}")
    endif()
endforeach()
list(GET releases 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "NEWS: its first release is \"${newest}\", not the version being built, "
        "${PROJECT_VERSION}: add a line \"Orvanta ${PROJECT_VERSION}, YYYY-MM-DD\" and what it brings")
endif()
set(ORVANTA_RELEASE_DATE ${date_${PROJECT_VERSION}})

# The metadata's releases, and the changelog's entries, newest first.
set(ORVANTA_APPSTREAM_RELEASES)
set(changelog)
foreach(release IN LISTS releases)
    string(APPEND ORVANTA_APPSTREAM_RELEASES
        "    <release version=\"${release}\" date=\"${date_${release}}\">\n"
        "      <description>\n        <ul>\n")
    foreach(item IN LISTS items_${release})
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND ORVANTA_APPSTREAM_RELEASES "          <li>${item}</li>\n")
    endforeach()
    string(APPEND ORVANTA_APPSTREAM_RELEASES "        </ul>\n      </description>\n    </release>\n")

    # Debian's changelog wants the weekday too: the release is dated at noon, UTC.
    execute_process(COMMAND date -u -R -d "${date_${release}} 12:00:00"
        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(TRANSFORM lines_${release} PREPEND "  ")
    list(JOIN lines_${release} "\n" body)
    string(APPEND changelog "orvanta (${release}) unstable; urgency=medium\n\n${body}\n\n"
        " -- ${ORVANTA_MAINTAINER}  ${stamp}\n\n")
endforeach()
string(STRIP "${ORVANTA_APPSTREAM_RELEASES}" ORVANTA_APPSTREAM_RELEASES)
string(STRIP "${changelog}" changelog)
string(REPLACE "@semicolon@" ";" ORVANTA_APPSTREAM_RELEASES "${ORVANTA_APPSTREAM_RELEASES}")
string(REPLACE "@semicolon@" ";" changelog "${changelog}")

set(ORVANTA_GENERATED ${CMAKE_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/${ORVANTA_ID}.metainfo.xml.in
    ${ORVANTA_GENERATED}/${ORVANTA_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/orvanta.1.in ${ORVANTA_GENERATED}/orvanta.1 @ONLY)
# Written where it changed only, so that a new configure compresses it again only then.
file(WRITE ${ORVANTA_GENERATED}/changelog.new "${changelog}\n")
file(COPY_FILE ${ORVANTA_GENERATED}/changelog.new ${ORVANTA_GENERATED}/changelog ONLY_IF_DIFFERENT)
file(REMOVE ${ORVANTA_GENERATED}/changelog.new)
