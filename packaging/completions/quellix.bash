# bash completion for quellix                                    -*- shell-script -*-
# shellcheck disable=SC2207 # no candidate holds a space or a wildcard

_quellix_items()
{
    # A comma-separated list: complete the item after the last comma, leaving out those already named.
    local done="" item
    [[ $cur == *,* ]] && done=${cur%,*},
    local -a offered=()
    for item in "$@"; do
        [[ $item == all && -n $done ]] && continue # "all" stands alone
        [[ ,$done == *,"$item",* ]] || offered+=("$done$item")
    done
    COMPREPLY=($(compgen -W "${offered[*]}" -- "$cur"))
}

_quellix()
{
    local cur prev words cword split
    _init_completion -s -n : || return

    local verb=${words[1]-}
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'list status apply clean update --help --version' -- "$cur"))
        return
    fi

    case $prev in
        --prefix)
            _filedir -d
            return
            ;;
        --report)
            _filedir
            return
            ;;
        --folder)
            # A Windows path inside the prefix, not a Linux one: offer the messenger's usual folder.
            local folder='C:\Program Files\Yahoo!\Messenger' quoted
            quoted=$(printf '%q' "$folder")
            [[ $folder == "$cur"* || $quoted == "$cur"* ]] && COMPREPLY=("$quoted")
            __ltrim_colon_completions "$cur"
            return
            ;;
        --adverts)
            _quellix_items all main change-room chat-room webcam video-call im-statusbar
            return
            ;;
        --ui)
            _quellix_items all insider email mobile voice contact-card plugins-toolbar contacts-tab \
                yupdates-tab system-notifications
            return
            ;;
        --multiple-instances | --smiley-search)
            COMPREPLY=($(compgen -W 'on off' -- "$cur"))
            return
            ;;
        --auto-start)
            COMPREPLY=($(compgen -W 'off' -- "$cur"))
            return
            ;;
        --color)
            return
            ;;
    esac
    $split && return

    local options
    case $verb in
        list) options='--prefix --json' ;;
        status) options='--prefix --folder --json --report' ;;
        apply) options='--prefix --folder --adverts --color --multiple-instances --auto-start
                        --smiley-search --ui --dry-run --json' ;;
        clean) options='--prefix --folder --restore-backup --remove-html --restore-ui --dry-run --json' ;;
        update) options='--check' ;;
        *) return ;;
    esac
    # Each option once: the program refuses one given twice.
    local word
    options=" ${options//$'\n'/ } "
    for word in "${words[@]:2:cword-2}"; do
        options=${options// ${word%%=*} / }
    done
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
} &&
    complete -F _quellix quellix

# ex: filetype=sh
