-- The archived recipes of a document type made in a period, in the order
-- of their numbers, for the archives and the recipe pickers of the editors.
-- DGROUP_ID: the folder whose tree is listed, null or 1 for every folder.
-- FETCHING_LIMIT 1 stops at the setting FetchingLimit (0: no limit) and
-- marks the last row with LIMIT_EXCEEDED 1 when rows were left over.
-- Each row is sent once the next one is read, so one row past the limit
-- is read and tells that the list was cut.
-- The tree of the folder (SP_SEL_DOC_GROUPS, each folder once) is joined
-- to its recipes, every folder or one tree: one of the two halves of the union reads.
-- Only the keys are sorted, the columns of a row are read when it is sent.
-- The period takes whole days, from the start of the first to the end of the last.
set term ^ ;
create or alter procedure SP_SEL_RCP_LIST (DOC_TYPE_ID integer, DATE_N timestamp, DATE_K timestamp,
  DGROUP_ID integer = null, FETCHING_LIMIT smallint = 0)
returns (RCP_ID integer, PROD_ID integer, DOC_NUM integer, CDATE timestamp, MDATE timestamp, STRNUM varchar(64),
  KPROD varchar(64), PROD_NAME varchar(255), CLIENT_ID integer, CLIENT_NAME varchar(32), PROD_PRICE double precision,
  QNT double precision, COMMENT varchar(1000), DOC_GROUP_ID integer, PRODTYPE_ID integer, BST_ID integer, RSL_ID integer,
  EXTERNAL_ID varchar(64), PRMX_CONC double precision, LIMIT_EXCEEDED smallint)
as
declare variable MAX_ROWS integer;
declare variable FETCH_ROWS integer;
declare variable N integer;
declare variable ALL_FOLDERS smallint;
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
declare variable R_RCP_ID integer;
declare variable R_DOC_NUM integer;
declare variable ROOT_ID integer;
begin
  ALL_FOLDERS = iif(DGROUP_ID is null or DGROUP_ID = 1, 1, 0);
  ROOT_ID = null;
  if (ALL_FOLDERS = 0) then
    select DOC_GROUP_ID from DOC_GROUPS where DOC_GROUP_ID = :DGROUP_ID into :ROOT_ID;
  DAY_N = cast(cast(DATE_N as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(DATE_K as date) as timestamp));
  MAX_ROWS = 0;
  if (FETCHING_LIMIT = 1) then
    select coalesce(max(cast(V_VAL as integer)), 0) from CFG
      where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
      into :MAX_ROWS;
  FETCH_ROWS = iif(MAX_ROWS > 0 and MAX_ROWS < 2147483647, MAX_ROWS + 1, 2147483647);
  N = 0;
  LIMIT_EXCEEDED = 0;
  for select d.DOC_ID, d.DOC_NUM
        from DOC_DCT d
        join RCPLIST l on l.RCP_ID = d.DOC_ID
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 1, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      union all
      select d.DOC_ID, d.DOC_NUM
        from (select distinct DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:ROOT_ID, 0)) g
        join DOC_DCT d on d.DOC_GROUP_ID = g.DOC_GROUP_ID
        join RCPLIST l on l.RCP_ID = d.DOC_ID
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 0, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      order by 2, 1
      rows :FETCH_ROWS
      into :R_RCP_ID, :R_DOC_NUM do
  begin
    if (MAX_ROWS > 0 and N = MAX_ROWS) then
    begin
      LIMIT_EXCEEDED = 1;
      suspend;
      exit;
    end
    if (N > 0) then
      suspend;
    N = N + 1;
    select d.DOC_ID, l.PROD_ID, d.DOC_NUM, d.CDATE, d.MDATE, d.STRNUM, p.KPROD, r.RAW_NAME, d.CLIENT_ID, c.CLIENT_NAME,
        l.PROD_PRICE, l.QNT, d.COMMENT, d.DOC_GROUP_ID, l.PRODTYPE_ID, l.BST_ID, l.RSL_ID, l.EXTERNAL_ID, l.PRMX_CONC
      from DOC_DCT d
      join RCPLIST l on l.RCP_ID = d.DOC_ID
      left join PROD_DICT p on p.RAW_ID = l.PROD_ID
      left join V_RAW_DICT r on r.RAW_ID = l.PROD_ID
      left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
      where d.DOC_ID = :R_RCP_ID
      into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
        :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC;
  end
  if (N > 0) then
    suspend;
end^
set term ; ^
